// An arrow, a snowball or a ball of fire. It flies to a point in a fixed time, straight or on an arc, and does not
// follow its target.
#pragma once

#include "powers/effects/BaseEffect.h"

class Actor;
class BaseSimObject;
struct ProjectileAsset;

class Projectile : public BaseEffect {
public:
    void start(Vec3 pStart, Vec3 pTarget, const ProjectileAsset& pAsset, float pTargetZ);
    void update(float pElapsed) override;
    void draw(SpriteBatch& pBatch) const override;

    /// The heading at the launch, in degrees.
    float getAngle() const;

    /// Set after `start`. Without a shooter nobody is struck, except by the blast.
    Handle<Actor> byUnit;
    Handle<BaseSimObject> targetObject;

private:
    float progressAt(float pSeconds) const;
    Vec3 groundPoint(float pProgress) const;
    Vec3 arcPoint(float pProgress) const;
    void fly(float pElapsed);
    void trailSmoke(float pElapsed);
    bool checkHit(Vec3 pPoint);
    void targetReached();
    void strikeGround(WorldTile& pTile) const;

    const ProjectileAsset* asset = nullptr;
    Vec3 vecStart{};
    /// For a target in the air, as far beyond it as the start is before it.
    Vec3 vecTarget{};
    /// Where a target in the air is met, half way.
    Vec3 vecTargetZ{};
    float targetZ = 0;
    float timeToTarget = 0;
    float timeInAir = 0;
    float timer_smoke = 0;
    bool halfHitChecked = false;
};
