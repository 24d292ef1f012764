/*
 * Flies a projectile by time alone: the share of the flight that has passed gives its position,
 * heading and shadow afresh on each step, with no velocity kept. A ground target is checked once,
 * on arrival. A target in the air is checked half way, and if that misses, the flight goes on to a
 * ground point twice as far off and is checked again there. The shooter and target are cleared at
 * the start, so the caller has to set them afterwards.
 */
#include "powers/effects/Projectile.h"

#include "assets/ProjectileAsset.h"
#include "creatures/Actor.h"
#include "platform/graphics/SpriteBatch.h"
#include "powers/effects/StackEffects.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

/// A flier lower than this is aimed at as if it were at the default height.
constexpr float LEAST_AIMED_HEIGHT = 5;
constexpr float DEFAULT_AIMED_HEIGHT = 20;
constexpr float LEAST_SECONDS_TO_FLIER = 0.7f;
constexpr float ARC_HEIGHT_PER_SECOND = 4;
constexpr float GROWTH_SPEED = 0.2f;
constexpr float SMOKE_SECONDS = 0.2f;

float headingOf(Vec3 pDirection) {
    return glm::degrees(std::atan2(pDirection.y, pDirection.x));
}

WorldTile* tileUnder(Vec3 pPoint) {
    return world().GetTile(static_cast<int>(pPoint.x), static_cast<int>(pPoint.y));
}

} // namespace

void Projectile::start(Vec3 pStart, Vec3 pTarget, const ProjectileAsset& pAsset, float pTargetZ) {
    byUnit = nullptr;
    targetObject = nullptr;
    asset = &pAsset;
    spriteAnimation.frames = asset->_frames;
    spriteAnimation.forceUpdateFrame();
    shadow = asset->shadow;
    setScale(asset->startScale);

    currentPosition = spriteRenderer.position = vecStart = {pStart.x, pStart.y, 0};
    vecTarget = {pTarget.x, pTarget.y, 0};
    targetZ = pTargetZ;
    timeInAir = timer_smoke = 0;
    // A ground target has no half-way point to check, so that check counts as done.
    halfHitChecked = targetZ == 0;
    if (targetZ == 0) {
        timeToTarget = glm::distance(vecStart, vecTarget) / asset->speed;
    } else {
        const float height = targetZ < LEAST_AIMED_HEIGHT ? DEFAULT_AIMED_HEIGHT : targetZ;
        // Taken before the next line doubles the distance. From (0, 0) to a target at (10, 0) and
        // height 8, the meeting point is (10, 8) and the flight ends at (20, 0); at speed 10 it
        // takes (8 + 20) / 10 = 2.8 seconds.
        vecTargetZ = vecTarget + Vec3(0, height, 0);
        vecTarget = vecStart + (vecTarget - vecStart) * 2.0f;
        timeToTarget = std::max((height + glm::distance(vecStart, vecTarget)) / asset->speed, LEAST_SECONDS_TO_FLIER);
    }
    if (asset->parabolic) spriteRenderer.rotation = getAngle();
}

float Projectile::progressAt(float pSeconds) const {
    // A start on top of the target gives a time of 0; that counts as arrived and avoids dividing
    // by zero.
    return timeToTarget > 0 ? pSeconds / timeToTarget : 1;
}

Vec3 Projectile::groundPoint(float pProgress) const {
    return lerpClamped(vecStart, vecTarget, pProgress);
}

Vec3 Projectile::arcPoint(float pProgress) const {
    const float height = targetZ != 0 ? targetZ : timeToTarget * ARC_HEIGHT_PER_SECOND;
    // The factor 4p(1 - p) is 0 at both ends and 1 half way, so the arc peaks at exactly `height`.
    // For a ground target the height grows with the flight: 2 seconds give 8.
    return groundPoint(pProgress) + Vec3(0, 4 * height * pProgress * (1 - pProgress), 0);
}

float Projectile::getAngle() const {
    return headingOf(arcPoint(0.1f) - arcPoint(0));
}

void Projectile::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    timeInAir += pElapsed;
    if (scale < asset->targetScale) setScale(std::min(scale + GROWTH_SPEED * pElapsed, asset->targetScale));
    if (asset->smoke) trailSmoke(pElapsed);
    // Moves before the checks, because checkHit passes on the tile under the current position.
    fly(pElapsed);

    if (!halfHitChecked && progressAt(timeInAir) >= 0.5f) {
        halfHitChecked = true;
        // Returns at once, so that a step long enough to pass the end as well cannot reach the
        // target twice.
        if (checkHit(vecTargetZ)) return targetReached();
    }
    if (timeInAir > timeToTarget) {
        // Without a shooter checkHit is false too, so the miss mark also shows then.
        if (!checkHit(vecTarget)) world().stackEffects->get("miss").spawnAt(position(), 0, 0.1f);
        targetReached();
    }
}

void Projectile::trailSmoke(float pElapsed) {
    if (!countdownFires(timer_smoke, pElapsed, SMOKE_SECONDS)) return;
    world().stackEffects->get("fireSmoke").spawnAt(position(), 0.5f, 0.25f);
}

void Projectile::fly(float pElapsed) {
    const float progress = progressAt(timeInAir);
    currentPosition = spriteRenderer.position = asset->parabolic ? arcPoint(progress) : groundPoint(progress);
    if (asset->parabolic) {
        // Points at where the next step of the same length would lead, so the nose follows the
        // curve.
        spriteRenderer.rotation = headingOf(arcPoint(progressAt(timeInAir + pElapsed)) - currentPosition);
    }
}

bool Projectile::checkHit(Vec3 pPoint) {
    Actor* shooter = byUnit.get();
    return shooter && world().newAttack(*shooter, pPoint, tileUnder(currentPosition), targetObject.get());
}

void Projectile::targetReached() {
    if (const auto effect = EffectId::find(asset->endEffect)) {
        world().stackEffects->get(*effect).spawnAt(vecTarget, 0.5f, 0.25f);
    }
    // The end point may have no tile, as a flight at an airborne target carries on beyond it.
    if (WorldTile* ground = tileUnder(vecTarget)) strikeGround(*ground);
    kill();
}

void Projectile::strikeGround(WorldTile& pTile) const {
    if (asset->hitFreeze) {
        world().freezeTile(pTile);
        for (WorldTile* neighbour : pTile.neighbours) {
            if (Toolbox::randomBool()) world().freezeTile(*neighbour);
        }
    }
    if (asset->hitShake) world().startShake(0.3f, 0.01f, 2);
    if (asset->terraform) world().damageWorld(pTile, asset->terraformRange, *asset->terraform);
}

void Projectile::draw(SpriteBatch& pBatch) const {
    BaseEffect::draw(pBatch);
    if (!Config::shadowsActive) return;
    // Drawn on the straight ground path and not on the arc, so the gap to the sprite shows the
    // height.
    pBatch.add({.sprite = shadow,
                .position = groundPoint(progressAt(timeInAir)),
                .scale = spriteRenderer.scale,
                .rotation = headingOf(vecTarget - vecStart),
                .sortingLayer = SortingLayer::Shadows});
}
