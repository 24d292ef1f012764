// The effect that brings a giant into the world, and makes the creature itself once the gate is open.
#pragma once

#include "powers/effects/BaseEffect.h"

struct GodPower;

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
