// The bowling ball: dropped from high up, it bounces across the map, each bounce lower than the last, crushing what it
// lands on, and explodes when it can bounce no more.
#pragma once

#include "creatures/Actor.h"

class EffectId;

class Boulder : public Actor {
public:
    using Actor::Actor;

    void create(bool pNewCreature) override;
    /// Always from height 50, whatever the power asks.
    void spawnOn(WorldTile& pTile, float pZHeight = 0) override;
    void update(float pElapsed) override;
    void actionLanded() override;

    /// The height force of the next bounce.
    float currentBounce = 3;

private:
    void bounce();
    void crush(WorldTile& pTile);
    void explode();
    void spawnEffect(EffectId pEffect);
    WorldTile* tileBelow() const;

    float angle = 0;
    float angleRotation = 0;
    /// Blocks further impact effects while above 0.
    float impactEffect = 0;
    float dirX = 0;
    float dirY = 0;
};
