// The effects that do a little more than play their frames.
#pragma once

#include "powers/effects/BaseEffect.h"

struct GodPower;

/// A coloured spark that shrinks away.
class StatusParticle : public BaseEffect {
public:
    void spawnParticle(Vec3 pPosition, Color pColor);
    void update(float pElapsed) override;
};

/// A puff that swells, pales and drifts with the wind.
class Smoke : public BaseEffect {
public:
    void update(float pElapsed) override;

private:
    float timer_scale = 0;
};

/// The great gate through which a giant arrives.
class SpawnEffect : public BaseEffect {
public:
    /// The power's creature is made on the tile at the height of the animation.
    void setEvent(const GodPower& pPower, WorldTile& pTile);
    void update(float pElapsed) override;

private:
    /// Nothing once the creature has arrived.
    const GodPower* power = nullptr;
};
