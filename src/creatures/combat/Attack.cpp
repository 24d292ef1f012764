// One attack of a creature: a blow, or a shot.
#include "assets/items/ItemAsset.h"
#include "creatures/Actor.h"
#include "powers/effects/StackEffects.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"

namespace {

constexpr float STRIKE_TILT_DEGREES = 40;
/// How far ahead of a flier to aim, in its own sizes.
constexpr float LEAD_SIZES = 3;
constexpr float LAUNCH_HEIGHT = 0.5f;

Vec3 aimAt(BaseSimObject& pTarget) {
    const Vec3 aim{pTarget.currentPosition.x, pTarget.currentPosition.y, 0};
    const Actor* creature = pTarget.asActor();
    if (!creature || !creature->core.is_moving || !creature->core.flying) return aim;
    return moveTowards(aim, creature->nextStepPosition, LEAD_SIZES * creature->curStats.size);
}

Vec3 pointTowards(const Actor& pActor, Vec2 pAim, float pDistance) {
    return Toolbox::getNewPoint(pActor.currentPosition.x, pActor.currentPosition.y, pAim.x, pAim.y, pDistance);
}

void showSlash(const Actor& pActor, Vec3 pAim, float pHeight, float pDistance, float pAngle) {
    const Vec3 position = pointTowards(pActor, {pAim.x, pAim.y + pHeight}, pDistance);
    world().stackEffects->slash(position, pActor.getWeaponAsset(), pAngle);
}

void shoot(Actor& pActor, BaseSimObject& pTarget, Vec3 pAim) {
    const float height = pTarget.getZ();
    // The miss grows with the target: size 2 allows up to 3 either way on each axis. The added 1
    // leaves some scatter even for a tiny target.
    const float spread = pTarget.curStats.size + 1;
    Vec3 landing = pAim;
    landing.x += Toolbox::randomFloat(-spread, spread);
    landing.y += Toolbox::randomFloat(-spread, spread);

    // The shot leaves from the edge of the shooter's body, not from its centre.
    const Vec3 launch = pointTowards(pActor, pAim, pActor.curStats.size) + Vec3(0, LAUNCH_HEIGHT, 0);
    Projectile& shot = world().stackEffects->startProjectile(launch, landing, *pActor.getWeaponAsset().projectileAsset,
                                                             pTarget.isInAir() ? height : 0);
    // The shot carries its shooter and its target along, since it lands after this call has ended.
    shot.byUnit = pActor;
    shot.targetObject = pTarget;
    showSlash(pActor, pAim, height, pActor.curStats.size, shot.getAngle());
}

void strike(Actor& pActor, BaseSimObject& pTarget, Vec3 pAim) {
    const Vec3 from = pActor.currentPosition;
    const float height = pTarget.getZ();
    // Puts the blow at the near edge of the target. At distance 3, height 0 and size 0.5 the reach
    // is 2.5, which leaves 0.5 to the body. isWithinBlow then accepts it for any areaOfEffect
    // above 0.
    const float reach = Toolbox::DistVec3(from, pTarget.currentPosition) + height - pTarget.curStats.size;
    const float angle = glm::degrees(Toolbox::getAngle(from.x, from.y, pAim.x, pAim.y));

    // Height and angle are worked out before this call, because the blow can push or kill the
    // target.
    world().newAttack(pActor, pointTowards(pActor, pAim, reach), pTarget.currentTile, &pTarget);
    showSlash(pActor, pAim, height, 2 * pActor.curStats.size, angle);
}

} // namespace

// Returns true once the attack has been made, whether or not it strikes anyone. The weapon type
// and the pause were stored by updateStats, so a changed weapon counts only after that has run.
bool Actor::tryToAttack(BaseSimObject& pTarget) {
    const bool ranged = core.s_attackType == WeaponType::Range;
    if (core.attackTimer > 0 || (core._isInWater && !stats->waterCreature)) return false;
    // A blow cannot reach a target that is off the ground; a shot can.
    if (!isInAttackRange(pTarget) || (!ranged && pTarget.zPosition.y > 0)) return false;

    // Both timers get the same pause: this one here, and attackTimer inside punchTargetAnimation.
    core.timer_action = s_attackSpeed_seconds;
    punchTargetAnimation(pTarget.currentPosition, true, ranged);
    Sfx::play("punch", currentPosition.x, currentPosition.y);
    if (ranged) {
        shoot(*this, pTarget, aimAt(pTarget));
    } else {
        strike(*this, pTarget, aimAt(pTarget));
    }
    return true;
}

void Actor::punchTargetAnimation(Vec3 pDirection, bool pFlip, bool pReverse) {
    // Set before the test below, so species without the animation wait between attacks too.
    core.attackTimer = s_attackSpeed_seconds;
    if (!stats->flipAnimation) return;
    // The creature faces right when the target lies to its right. Callers without a direction pass
    // pFlip as false and keep the way it faces.
    if (pFlip) flip = currentPosition.x < pDirection.x;
    // A shot leans the body the other way from a blow. eatActor waits for this tilt to return to 0
    // before the next bite.
    targetAngle.z = pReverse ? -STRIKE_TILT_DEGREES : STRIKE_TILT_DEGREES;
}
