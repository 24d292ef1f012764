// Pushes, throws and falls.
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/tiles/WorldTile.h"

namespace {

constexpr float PUSH_ALONG_GROUND = 0.6f;
constexpr float PUSH_UPWARD = 2;
constexpr float DAZED_SECONDS = 0.3f;
/// Tiles a second for each unit of force.
constexpr float FORCE_SPEED = 40;
constexpr float GRAVITY = 5;
constexpr float FALL_SPEED = 25;

constexpr float WEAKEST_JOLT = 0.05f;
constexpr float STRONGEST_JOLT = 0.4f;

} // namespace

// A creature already off the ground ignores the push. The new force replaces the old one, so
// pushes do not add up.
void Actor::addForce(float pX, float pY, float pZ, bool pCancelTasks) {
    if (!stats->canBeMovedByPowers || zPosition.y > 0) return;
    // Without the flag, a fight goes on through the push, and an idle creature is not dazed.
    if (pCancelTasks || (currentTask && currentTask->name != "fighting")) {
        cancelEverything();
        core.timer_action = DAZED_SECONDS;
    }
    core.forceVector = {pX * PUSH_ALONG_GROUND, pY * PUSH_ALONG_GROUND, pZ * PUSH_UPWARD};
}

void Actor::applyRandomForce() {
    const float force = Toolbox::randomFloat(WEAKEST_JOLT, STRONGEST_JOLT);
    const Vec2 here = currentTile->pos();
    const Vec2 from = ListExtensions::GetRandom(currentTile->neighboursAll)->pos();
    const float angle = Toolbox::getAngle(here.x, here.y, from.x, from.y);
    addForce(-force * std::cos(angle), -force * std::sin(angle), force, /*pCancelTasks=*/true);
}

// The upward force shrinks steadily and turns into a fall. A pZ of 0.4 gives an upward force of
// 0.8, which gravity uses up in 0.16 seconds at a height of about 2.5 tiles, and the creature
// lands after about 0.32 seconds.
void Actor::updateForce(float pElapsed) {
    _positionDirty = true;
    const Vec3 way = core.forceVector * pElapsed * FORCE_SPEED;
    currentPosition += Vec3(way.x, way.y, 0);
    zPosition.y = std::max(zPosition.y + way.z, 0.0f);

    core.forceVector.z -= GRAVITY * pElapsed;
    if (core.forceVector.z > 0 || zPosition.y > 0) return;
    core.forceVector = {};
    actionLanded();
}

void Actor::updateFall(float pElapsed) {
    if (zPosition.y < 0) return;
    _positionDirty = true;
    zPosition.y = std::max(zPosition.y - FALL_SPEED * pElapsed, 0.0f);
    if (zPosition.y == 0) actionLanded();
}

// The border is checked last, after the callbacks have run, so a creature thrown off the map still
// counts as landed before it dies.
void Actor::actionLanded() {
    updateAnimation();
    _currentTileDirty = true;
    _positionDirty = true;
    for (const BaseActionActor& callback : callbacks_landed) callback(*this);
    if (!inMapBorder()) killHimself();
}
