/*
 * Glides an actor along random Bezier curves while it changes the tiles under a round brush and
 * pulls at its surroundings. The field scale is the state the rest hangs on: grow, shrink and
 * split change it, then resizeTornado animates the picture towards it and applySize derives speed
 * and damage. In update the timers run first, then the move, then the brush, because the brush and
 * the pull work on the tile the move has just found. Death has two steps: killTornado ends the
 * life at once and removes the body when its tween completes.
 */
#include "creatures/specials/Tornado.h"

#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "creatures/specials/SpecialSprites.h"
#include "persistence/Achievements.h"
#include "powers/Brush.h"
#include "powers/FallingPixels.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/processes/LavaLayer.h"
#include "world/regions/MapChunk.h"

#include <algorithm>

namespace {

constexpr float SHRINK_SECONDS_MIN = 35;
constexpr float SHRINK_SECONDS_MAX = 70;
constexpr float APPEAR_SCALE = 0.1f;
constexpr float APPEAR_SECONDS = 1;
constexpr float RESIZE_SECONDS = 0.4f;
constexpr float RESIZE_COOLDOWN = 0.1f;
constexpr float SPEED_PER_SCALE = 6;
constexpr float DAMAGE_PER_SCALE = 10;
constexpr float BRUSH_PER_SCALE = 6;
constexpr float CURVE_SPEED_MIN = 0.1f;
constexpr float CURVE_SPEED_MAX = 0.2f;
constexpr float CURVE_END = 0.95f;
constexpr int PULL_RADIUS = 10;
constexpr float PULL_SPEED = 0.5f;
constexpr int CONWAY_CLEAR_RADIUS = 7;
constexpr float BURST_SECONDS_MIN = 0.5f;
constexpr float BURST_SECONDS_MAX = 2;
constexpr size_t FALLING_PIXELS_LIMIT = 1000;
constexpr float BURST_FORCE_MIN = 0.2f;
constexpr float BURST_FORCE_MAX = 0.5f;
constexpr float BURST_UP_MIN = 0.5f;
constexpr float BURST_UP_MAX = 1;
constexpr float FLASH_SECONDS = 0.3f;
constexpr float WOBBLE_SECONDS = 0.5f;
/// In the picture's pixels.
constexpr float WOBBLE_STRENGTH = 1;

bool isTornadoSpecies(const Actor& pActor) {
    // A cheap test on the id before the component lookup: any id containing the word passes, and
    // creatures without the component are still skipped by the caller.
    return pActor.stats->id.find("tornado") != std::string::npos;
}

/// The tile and the eight around it.
template <class Action>
void forTornadosAround(WorldTile& pTile, Action pAction) {
    auto onTile = [&](WorldTile& pOn) {
        // By index: a growth or a shrink can end a tornado.
        for (size_t i = 0; i < pOn.units.size(); ++i) {
            // A dead tornado can still lie in the tile's units while it shrinks away; living
            // filters it out.
            Actor* actor = living(pOn.units[i]);
            if (!actor || !isTornadoSpecies(*actor)) continue;
            if (Tornado* tornado = actor->getComponent<Tornado>()) pAction(*tornado);
        }
    };
    onTile(pTile);
    for (WorldTile* neighbour : pTile.neighboursAll) onTile(*neighbour);
}

} // namespace

Tornado::Tornado(Actor& pActor) : BaseActorComponent(pActor) {
    actor.spriteAnimation.setFrames(SpecialSprites::frames("actors/p_tornado", "spin"));
    prepare(TORNADO_SCALE_DEFAULT);
    wobble();
    // The callback belongs to the actor, so it holds a Handle and does nothing once the component
    // is gone.
    actor.callbacks_landed.emplace_back([tornado = Handle(*this)](Actor&) {
        if (tornado) tornado->tornado_landed();
    });
}

void Tornado::prepare(float pForcedScale) {
    // Only the first call has an effect; a second would reset the size and the curve of a tornado
    // already under way.
    if (started) return;
    started = true;
    actor.core.alive = true;
    actor.flip = Toolbox::randomFloat(0, 1) > 0.5f;
    tweener.kill();
    actor.actorScale = APPEAR_SCALE;
    tweener = Tween::to(*this, actor.actorScale, pForcedScale, {.duration = APPEAR_SECONDS, .ease = Ease::OutBack});
    shrinkTimer = Toolbox::randomFloat(SHRINK_SECONDS_MIN, SHRINK_SECONDS_MAX);
    scale = TORNADO_SCALE_DEFAULT;
    resizeTornado();
    newMove();
}

void Tornado::update(float pElapsed) {
    // Runs before the pause check, so speed and damage match the scale even while the world stands
    // still.
    applySize();
    if (world().isPaused() || !actor.isAlive()) return;
    shrinkTimer -= pElapsed;
    if (burstTimer > 0) burstTimer -= pElapsed;
    if (resizeCooldown > 0) resizeCooldown -= pElapsed;
    updateColorEffect(pElapsed);

    // While the actor makes a step of its own, the curve waits, so the two do not both set its
    // position.
    if (actor.core.is_moving) return;
    // In the air the curve is given up: its start lies where the tornado was picked up, and
    // following it would pull the tornado back there.
    if (actor.zPosition.y > 0) {
        distanceToTarget = 0;
        targetTile = nullptr;
        return;
    }
    if (!targetTile) newMove();

    distanceToTarget += speedMod * pElapsed;
    moveTick();
    brushTick();
    // The brush changes land and hits buildings, which may end the tornado itself; the pull needs
    // a live actor and its tile.
    if (actor.isDestroyed()) return;
    world().applyForce(*actor.currentTile, PULL_RADIUS, PULL_SPEED, false, false);

    // Clearing the target makes the next update plan a new curve. At 0.1 to 0.2 a second, one
    // curve lasts 4.75 to 9.5 seconds.
    if (distanceToTarget >= CURVE_END) {
        distanceToTarget = 0;
        targetTile = nullptr;
    }
    // Ageing is faster once the achievement is unlocked. From 0.5, halving gives 0.25, 0.125 and
    // then 0.0625, which is under the minimum and dies on the third round; steps of 0.9 need
    // sixteen rounds to fall below 0.1, and the seventeenth kills.
    if (shrinkTimer <= 0 && actor.isAlive()) {
        if (Achievements::unlocked("achievementBabyTornado")) {
            split(false);
        } else {
            shrink();
        }
    }
}

void Tornado::resizeTornado() {
    // Each resize also restarts the ageing clock, so a tornado that keeps being fed does not
    // shrink by itself.
    shrinkTimer = Toolbox::randomFloat(SHRINK_SECONDS_MIN, SHRINK_SECONDS_MAX);
    // The old tween must go first, or two of them would write actorScale at the same time.
    tweener.kill();
    tweener = Tween::to(*this, actor.actorScale, scale, {.duration = RESIZE_SECONDS, .ease = Ease::InBack});
    applySize();
    resizeCooldown = RESIZE_COOLDOWN;
}

/// Again after every refresh of the creature's stats, which know nothing of its size.
void Tornado::applySize() {
    // The default scale of 0.5 gives a speed of 3 and a damage of 5. The cast drops the fraction:
    // 0.25 gives 2.5, so a damage of 2.
    actor.curStats.speed = scale * SPEED_PER_SCALE;
    actor.curStats.damage = static_cast<int>(scale * DAMAGE_PER_SCALE);
}

void Tornado::newMove() {
    // The curve starts from the tile under the actor, so the tile is looked up first; it is used
    // without a null check and must exist.
    actor.findCurrentTile();
    WorldTile& here = *actor.currentTile;
    startPos = here.posV3();
    targetTile = &Toolbox::getRandomTileAround(here);
    // Each point is picked around the one before it, going out from the target, so the two corners
    // lie near the end of the curve and bend the way there.
    const WorldTile& first = Toolbox::getRandomTileAround(*targetTile);
    const WorldTile& second = Toolbox::getRandomTileAround(first);
    firstCorner = first.posV3();
    secondCorner = second.posV3();
    targetPos = targetTile->posV3();
    distanceToTarget = 0;
    speedMod = Toolbox::randomFloat(CURVE_SPEED_MIN, CURVE_SPEED_MAX);
}

/// It does not walk tile by tile: it glides along the curve.
void Tornado::moveTick() {
    // The easing starts and ends each curve slowly. With the standard quartic form, progress 0.25
    // is only about 0.03 of the curve and 0.95 is already 0.99995, so stopping at 0.95 leaves no
    // visible gap.
    const float along = Toolbox::easeInOutQuart(distanceToTarget);
    actor.currentPosition = Toolbox::cubeBezier3(startPos, firstCorner, secondCorner, targetPos, along);
    actor._positionDirty = true;
    actor.findCurrentTile();
}

void Tornado::brushTick() {
    tornadoAction();
    if (actor.currentTile) world().conwayLayer->checkKillRange(actor.currentTile->pos(), CONWAY_CLEAR_RADIUS);
}

void Tornado::tornadoAction() {
    // The brush size is a whole number: a scale of 0.5 gives 3, and 0.25 gives 1.5, cut to 1.
    const BrushData& brush = Brush::get(static_cast<int>(scale * BRUSH_PER_SCALE), "circ_");
    const Vec2i centre = actor.currentTile->pos();
    for (const BrushPixelData& pixel : brush.pos) {
        WorldTile* tile = world().GetTile(centre.x + pixel.x, centre.y + pixel.y);
        if (!tile) continue;
        // Type() is asked again at each test below, so a tile drained here is judged by its new
        // type in the same pass.
        if (tile->Type().water) {
            world().removeWater(*tile);
            if (Toolbox::randomFloat(0, 1) > 0.5f) spawnBurst(*tile, "rain", false);
        }
        if ((tile->Type().grass || tile->Type().life) && tile->Type().decreaseTo) {
            world().terraformTile2(*tile, *tile->Type().decreaseTo, *TerraformPreset::flash);
        }
        if (tile->Type().lava) {
            world().lavaLayer->removeLava(*tile);
            if (Toolbox::randomFloat(0, 1) > 0.5f) spawnBurst(*tile, "lava", true);
        }
        if (Building* building = tile->building; building && building->stats->canBeDamagedByTornado) {
            building->getHit(1, true, AttackType::Other, nullptr, true);
        }
        // The timer is not touched inside the loop, so once it has run out each sand or soil tile
        // of the brush gets its own even chance in this pass.
        if (burstTimer < 0 && Toolbox::randomFloat(0, 1) <= 0.5f) {
            if (tile->Type().IsType("sand")) {
                spawnBurst(*tile, "sand", false);
            } else if (tile->Type().canBeFarmField) {
                spawnBurst(*tile, "soil", false);
            }
        }
    }
    // Drawn anew only after the whole brush is done; inside the loop it would let just one tile
    // burst.
    if (burstTimer < 0) burstTimer = Toolbox::randomFloat(BURST_SECONDS_MIN, BURST_SECONDS_MAX);
}

void Tornado::spawnBurst(WorldTile& pTile, std::string_view pType, bool pCreateGround) {
    FallingPixels& pixels = *world().fallingPixels;
    // Limits the load: while more than 1000 pixels are in flight, new bursts are dropped, not
    // queued.
    if (pixels.flying().size() > FALLING_PIXELS_LIMIT) return;
    const float force = Toolbox::randomFloat(BURST_FORCE_MIN, BURST_FORCE_MAX);
    const float upward = Toolbox::randomFloat(BURST_UP_MIN, BURST_UP_MAX);
    pixels.spawnBurstPixel(pTile, pType, force, upward, pCreateGround, 0.01f, true, -1);
}

void Tornado::grow() {
    if (!actor.isAlive() || scale >= TORNADO_SCALE_MAX || resizeCooldown > 0) return;
    // Capped at the maximum: 19 would become 20.9 and is held at 20, after which further growth is
    // refused above.
    scale = std::min(scale * TORNADO_SCALE_INCREASE_MOD, TORNADO_SCALE_MAX);
    Sfx::play("tornado");
    startColorEffect(Flash::Red);
    resizeTornado();
}

void Tornado::shrink() {
    if (!actor.isAlive()) return;
    // Tested before the cooldown, so a tornado already too small dies even right after a resize.
    if (scale < TORNADO_SCALE_MIN) return killTornado();
    if (resizeCooldown > 0) return;
    scale *= TORNADO_SCALE_DECREASE_MOD;
    Sfx::play("tornado");
    startColorEffect(Flash::White);
    resizeTornado();
}

bool Tornado::split(bool pHit) {
    if (!actor.isAlive()) return false;
    Sfx::play("tornado");
    const float oldScale = scale;
    // No cooldown applies here. A hit at 0.5 leaves two tornados of 0.25; a hit at 0.18 gives
    // 0.09, below the minimum, so it dies and no twin appears.
    scale /= 2;
    resizeTornado();
    startColorEffect(Flash::White);

    if (scale < TORNADO_SCALE_MIN) {
        // Unlocking this also changes how tornados age, since update then halves them instead of
        // shrinking them by a tenth.
        if (pHit) Achievements::unlock("achievementBabyTornado");
        killTornado();
        return true;
    }
    // Only lightning makes a second one: a split of old age just halves the tornado.
    if (!pHit) return true;
    Actor* twin = world().createNewUnit("tornado", actor.currentTile);
    Tornado* other = twin ? twin->getComponent<Tornado>() : nullptr;
    if (other) {
        other->forceScaleTo(oldScale);
        // The scale has to be set before resizeTornado, which reads it as the goal of its tween.
        other->scale = scale;
        other->resizeTornado();
    }
    return true;
}

void Tornado::killTornado() {
    // Keeps a second call from counting the death twice or restarting the final shrinking. The
    // other resizes refuse a dead tornado too, so they cannot cancel this tween and leave the body
    // behind.
    if (!actor.isAlive()) return;
    // The death itself happens now, so that it is counted once and its species' count falls; only the body stays
    // until the shrinking is done.
    actor.killHimself(false, AttackType::None, false);
    tweener.kill();
    tweener = Tween::to(*this, actor.actorScale, 0.0f,
                        {.duration = RESIZE_SECONDS, .ease = Ease::InBack, .onComplete = [tornado = Handle(*this)] {
                             if (tornado) tornado->actor.killHimself(true, AttackType::None, false);
                         }});
}

void Tornado::forceScaleTo(float pScale) {
    scale = pScale;
    tweener.kill();
    tweener = Tween::to(*this, actor.actorScale, pScale, {.duration = APPEAR_SECONDS, .ease = Ease::OutBack});
}

void Tornado::growTornados(WorldTile& pTile) {
    forTornadosAround(pTile, [](Tornado& pTornado) { pTornado.grow(); });
}

void Tornado::shrinkTornados(WorldTile& pTile) {
    forTornadosAround(pTile, [](Tornado& pTornado) { pTornado.shrink(); });
}

void Tornado::startColorEffect(Flash pFlash) {
    colorEffect = FLASH_SECONDS;
    colorMaterial = pFlash;
    // A step of 0 shows the flash at once instead of on the next update.
    updateColorEffect(0);
}

void Tornado::updateColorEffect(float pElapsed) {
    if (colorEffect == 0) return;
    // Clamping to exactly 0 is what makes the early return work; the step that reaches 0 still
    // gets here and clears the flash.
    colorEffect = std::max(colorEffect - pElapsed, 0.0f);
    actor.spriteRenderer.flash = colorEffect > 0 ? colorMaterial : Flash::None;
}

void Tornado::wobble() {
    // Strength is read at each restart, so the wobble follows the current size.
    Tween::shake(*this, Vec2(WOBBLE_STRENGTH * actor.actorScale),
                 [this](Vec2 pOffset) {
                     actor.spriteOffset = pOffset;
                     actor._positionDirty = true;
                 },
                 {.duration = WOBBLE_SECONDS, .onComplete = [this] { wobble(); }});
}

void Tornado::tornado_landed() {
    if (actor.inMapBorder()) {
        // Plans from the landing tile, as the curve from before the throw no longer fits.
        newMove();
    } else {
        killTornado();
    }
}
