// Small effects that fade away by themselves: a spark and a puff of smoke.
#pragma once

#include "powers/effects/BaseEffect.h"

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
