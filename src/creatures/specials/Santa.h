// The flying bomber: it crosses the map from left to right high in the air, dropping a bomb every few seconds, and
// when it is shot down it falls trailing smoke and explodes where it hits the ground.
#pragma once

#include "creatures/Actor.h"
#include "platform/scene/Tween.h"

class Santa : public Actor {
public:
    using Actor::Actor;

    void create(bool pNewCreature) override;
    void update(float pElapsed) override;

    /// Seconds until the next bomb.
    float timer = 1;
    /// Seconds until the next puff of smoke while it falls.
    float timer_smoke = 0;
    /// How far the sleigh rattles sideways and up and down, in its picture's pixels.
    float shakeX = 2;
    float shakeY = 0.3f;
    Tween shakeTween;

private:
    /// Another rattle of the sleigh once the last has ended, unless the world is paused.
    void rattle();
    void fly();
    void crash();
    void dropBombs();
};
