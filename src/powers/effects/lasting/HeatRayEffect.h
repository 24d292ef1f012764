// The heat ray: a beam that shoots down from the sky while the player holds the power, and a glow where it burns.
// It scorches only once it has reached the ground, and it draws back up a moment after the player lets go.
#pragma once

#include "render/SpriteAnimation.h"

class SpriteBatch;

class HeatRayEffect {
public:
    HeatRayEffect();

    /// Once for every frame in which the power is used. A size under 10 gives a thin beam.
    void play(Vec2 pPos, int pSize);
    /// Counts the frame's time, paused or not.
    void step(float pElapsed);
    bool isReady() const { return touchedGround; }
    void draw(SpriteBatch& pBatch) const;
    /// The beam vanishes with its world.
    void clear();

    /// 0 when retracted, 2000 when it stands on the ground.
    float rayScaleY = 0;
    bool active = false;
    bool touchedGround = false;

private:
    void update(float pElapsed);

    SpriteRenderer rayRenderer;
    SpriteRenderer heatRenderer;
    SpriteAnimation ray{rayRenderer};
    SpriteAnimation heat{heatRenderer};
    float rayWidth = 1;
    int ticksActive = 0;
    /// Shown at all: from the first use until the beam is back in the sky.
    bool shown = false;
};
