/*
 * Moves an actor in glides between random points of the map and, on some of them, paints terrain
 * beneath it. newMove picks the line and decides whether to draw, update advances along it, and
 * endMove clears it and may begin a rest. The flag draw_ ties these together: it governs the tilt,
 * the visible tip, the wandering target and the brush.
 */
#include "creatures/specials/GodFinger.h"

#include "assets/AssetManager.h"
#include "creatures/Actor.h"
#include "creatures/specials/SpecialSprites.h"
#include "persistence/Achievements.h"
#include "powers/Brush.h"
#include "powers/GodPower.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

#include <algorithm>

namespace {

constexpr float DRAWING_SPEED_MIN = 0.1f;
constexpr float DRAWING_SPEED_MAX = 0.4f;
constexpr float GLIDING_SPEED_MIN = 0.2f;
constexpr float GLIDING_SPEED_MAX = 0.6f;
constexpr float TILT_SPEED = 20;
constexpr float TILT_MAX = 30;
constexpr float WANDER_SPEED = 30;
constexpr float MOVE_END = 0.9f;
constexpr float REST_CHANCE = 0.4f;
constexpr float REST_SECONDS_MAX = 4;
constexpr int TIP_RADIUS = 2;
constexpr int TIP_BRUSH_VALUE = 1;

Vec3 randomTilePosition() {
    return ListExtensions::GetRandom(world().tilesList).posV3();
}

// Goes at most pStep along the straight line and lands exactly on pTo once it is within reach:
// from 0 to 10 in steps of 3 gives 3, 6, 9, 10. The test for 0 avoids dividing by a zero length.
Vec3 moveTowards(Vec3 pFrom, Vec3 pTo, float pStep) {
    const Vec3 way = pTo - pFrom;
    const float distance = glm::length(way);
    return distance <= pStep || distance == 0 ? pTo : pFrom + way / distance * pStep;
}

} // namespace

GodFinger::GodFinger(Actor& pActor) : BaseActorComponent(pActor) {
    godPower = AssetManager::powers.get(Toolbox::getRandom(powers));
    actor.spriteAnimation.setFrames(SpecialSprites::frames("actors/p_godFinger", "hand"));
    fingerTip.setFrames(SpecialSprites::frames("actors/p_godFinger", "tip"));
    fingerTip.create();
    tipRnd.enabled = false;
}

void GodFinger::update(float pElapsed) {
    fingerTip.update(pElapsed, world().isPaused());
    if (!actor.isAlive()) {
        tipRnd.enabled = false;
        return;
    }
    if (world().isPaused()) return;

    // Tip and tilt follow draw_ as the previous step left it, so both begin one update after
    // newMove chose to draw. At 20 degrees a second the full tilt takes 1.5 seconds.
    tipRnd.enabled = draw_;
    angleHand = draw_ ? std::min(angleHand + TILT_SPEED * pElapsed, TILT_MAX)
                      : std::max(angleHand - TILT_SPEED * pElapsed, 0.0f);
    // Off the ground the move is dropped, so after landing a new one starts from there instead of
    // snapping back to the old line.
    if (actor.zPosition.y > 0) {
        distanceToTarget = 0;
        haveTarget = false;
        draw_ = false;
        return;
    }
    // The hand's own tilt, apart from the creature's, which rights itself and would undo it during a pause.
    actor.spriteRenderer.rotation = angleHand;
    if (wait > 0) {
        wait -= pElapsed;
        return;
    }
    if (!haveTarget) newMove();

    // Progress is a share of the way, not a distance, so longer moves are faster: at a speedMod of
    // 0.3 a move ends after 3 seconds.
    distanceToTarget += speedMod * pElapsed;
    if (draw_) {
        const float step = WANDER_SPEED * pElapsed;
        // The three points chase each other in a ring and the target chases the first, so the end
        // of the line keeps shifting and the drawn path bends.
        rotateToward1 = moveTowards(rotateToward1, rotateToward2, step);
        rotateToward2 = moveTowards(rotateToward2, rotateToward3, step);
        rotateToward3 = moveTowards(rotateToward3, rotateToward1, step);
        target = moveTowards(target, rotateToward1, step);
    }
    actor.currentPosition = glm::mix(startPos, target, std::clamp(distanceToTarget, 0.0f, 1.0f));
    actor._positionDirty = true;
    actor.findCurrentTile();
    if (draw_) drawUnderTip();
    if (distanceToTarget >= MOVE_END) endMove();
}

void GodFinger::draw(SpriteBatch& pBatch) const {
    drawOnBody(pBatch, tipRnd, 1);
}

void GodFinger::newMove() {
    haveTarget = true;
    target = randomTilePosition();
    rotateToward1 = randomTilePosition();
    rotateToward2 = randomTilePosition();
    rotateToward3 = randomTilePosition();
    startPos = actor.currentPosition;
    distanceToTarget = 0;
    speedMod = Toolbox::randomFloat(DRAWING_SPEED_MIN, DRAWING_SPEED_MAX);
    draw_ = Toolbox::randomBool();
    if (!draw_) speedMod = Toolbox::randomFloat(GLIDING_SPEED_MIN, GLIDING_SPEED_MAX);
}

void GodFinger::lightAction() {
    Achievements::unlock("achievementGodFingerLightning");
}

/// Only over the map: a tip beyond its edge touches nothing.
void GodFinger::drawUnderTip() {
    if (!actor.currentTile || !actor.inMapBorder() || !godPower) return;
    const Vec2i tile = actor.currentTile->pos();
    world().checkKillRange(tile, TIP_RADIUS, AttackType::Other, godPower);
    world().conwayLayer->checkKillRange(tile, TIP_RADIUS);
    world().drawWithBrush(tile, Brush::get(TIP_RADIUS, "circ_"), TIP_BRUSH_VALUE, BrushEffect::Tile, godPower->tile,
                          godPower);
}

void GodFinger::endMove() {
    distanceToTarget = 0;
    haveTarget = false;
    draw_ = false;
    if (Toolbox::randomChance(REST_CHANCE)) wait = Toolbox::randomFloat(0, REST_SECONDS_MAX);
}
