// How a creature's body is seen to move: it flashes, shakes, turns and tilts, and in the end topples and fades.
#include "creatures/Actor.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <utility>

namespace {

constexpr float FLASH_SECONDS = 0.3f;
/// A swimmer sorts behind those on the bank beside it.
constexpr float SWIMMER_DEPTH = 0.3f;

// In degrees, and degrees a second.
constexpr float TURNED_ABOUT = 180;
constexpr float TURN_SPEED = 600;
constexpr float RIGHTING_SPEED = 100;
constexpr float TOPPLED = 90;

constexpr float TOPPLE_RATE = 4;
constexpr float SINKING_A_STEP = 0.05f;
constexpr float DARKENING_RATE = 0.5f;

} // namespace

void Actor::updatePos() {
    spriteRenderer.scale = Vec2(actorScale);
    // The flag is cleared as it is read, so whoever changes a part of the sum below has to set it
    // again, or the sprite stays where it was. The scale is refreshed on every call.
    if (!std::exchange(_positionDirty, false)) return;
    const Vec2 point = Vec2(currentPosition + zPosition + moveJumpOffset) + shakeOffset + spriteOffset;
    // Taken from the place on the ground, without height or shaking, so a jump does not change the
    // sorting.
    const float depth = currentPosition.y + (core._isInWater && !isInAir() ? SWIMMER_DEPTH : 0);
    spriteRenderer.position = {point, std::max(depth, 0.0f)};
}

void Actor::startColorEffect(Flash pFlash) {
    if (!stats->effectDamage) return;
    core.colorEffect = FLASH_SECONDS;
    spriteRenderer.flash = pFlash;
}

void Actor::updateColorEffect(float pElapsed) {
    core.colorEffect = std::max(core.colorEffect - pElapsed, 0.0f);
    // The clamp above ends on exactly 0, which is what this comparison relies on.
    if (core.colorEffect == 0) spriteRenderer.flash = Flash::None;
}

void Actor::startShake(float pSeconds, float pVolume, bool pHorizontal, bool pVertical) {
    shakeHorizontal = pHorizontal;
    shakeVertical = pVertical;
    shakeVolume = pVolume;
    shakeTimer.startTimer(pSeconds);
}

void Actor::updateShake() {
    // Restarts the timer on every update, so the shaking lasts as long as the subtask.
    if (subTask && subTask->shake) {
        if (subTask->shakeTarget && actorTarget) actorTarget->startShake();
        shakeTimer.startTimer();
    }

    if (shakeTimer.isActive) {
        if (shakeVertical) shakeOffset.y = Toolbox::cosmeticRandom.range(-shakeVolume, shakeVolume);
        if (shakeHorizontal) shakeOffset.x = Toolbox::cosmeticRandom.range(-shakeVolume, shakeVolume);
        _positionDirty = true;
    } else if (shakeOffset != Vec2(0)) {
        // Done once after the shaking, to put the sprite back in its place.
        shakeOffset = {};
        _positionDirty = true;
    }
}

void Actor::updateFlipRotation(float pElapsed) {
    // A change of `flip` halfway turns back from the angle reached, with no jump.
    flipAngle = std::clamp(flipAngle + (flip ? TURN_SPEED : -TURN_SPEED) * pElapsed, 0.0f, TURNED_ABOUT);
    targetAngle.y = flipAngle;
}

void Actor::updateRotationBack(float pElapsed) {
    if (core.rotationCooldown > 0) {
        core.rotationCooldown -= pElapsed;
    } else {
        // Once the cooldown is over, a tilt of 50 degrees is righted in half a second.
        targetAngle.z = moveTowards(targetAngle.z, 0.0f, RIGHTING_SPEED * pElapsed);
    }
}

void Actor::updateDeadAnimation() {
    if (stats->specialDeadAnimation) return;
    if (stats->deathAnimationAngle && targetAngle.z < TOPPLED) {
        // Closes a share of the remaining gap: with 0.05 seconds elapsed it goes from 0 to 18,
        // then to 32.4.
        targetAngle.z = lerpClamped(targetAngle.z, TOPPLED, TOPPLE_RATE * world().elapsed);
        // Sinking waits until the body is seen to tilt by 45 degrees.
        if (std::abs(curAngle.z) < TOPPLED / 2) return;
    }
    changeMoveJumpOffset(-SINKING_A_STEP);
    if (isFalling()) return;
    if (!haveTrait(Trait::infected)) return updateDeadBlackAnimation();

    removeTrait(Trait::infected);
    world().turnIntoZombie(*this);
    // The body goes last, because `turnIntoZombie` still works from it.
    world().destroyActor(*this);
}

void Actor::updateDeadBlackAnimation() {
    Color& color = spriteRenderer.color;
    if (Config::test || (color.g <= 0 && color.a <= 0)) {
        killHimself(/*pDestroy=*/true, AttackType::None, /*pCountDeath=*/false);
    } else if (color.g > 0) {
        // From full white it takes 2 seconds to black, with green tested on behalf of all three
        // colours, and then 1 more second to transparent.
        color = color - Color(1, 1, 1, 0) * (DARKENING_RATE * world().elapsed);
    } else {
        color.a -= world().elapsed;
    }
}
