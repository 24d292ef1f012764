// The infinity coin: it spins down onto the map and, on landing, strikes down half of all creatures, chosen at random.
#pragma once

#include "powers/effects/BaseEffect.h"

class EffectInfinityCoin : public BaseEffect {
public:
    void prepare(Vec3 pPosition, float pOffset, float pScale) override;
    void update(float pElapsed) override;

    /// Half of the living creatures that are no crabs and no part of nature, rounded up, die; crabs may be among
    /// them. Gives the number struck.
    static int doAction();

private:
    void land();

    bool used = false;
};
