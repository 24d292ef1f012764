// The divine light: a pillar that comes down where the player heals, and rises away as soon as the player stops.
#pragma once

#include "render/SpriteAnimation.h"

class SpriteBatch;
class WorldTile;

class EffectDivineLight {
public:
    EffectDivineLight();

    /// Once for every frame in which the power is used.
    void playOn(const WorldTile& pTile);
    /// Counts the frame's time, paused or not.
    void step(float pElapsed);
    void draw(SpriteBatch& pBatch) const;
    void clear();

private:
    /// The pillar and its halo each come down, then shimmer while the light stays on.
    struct Part {
        SpriteRenderer spawnRenderer;
        SpriteRenderer idleRenderer;
        SpriteAnimation spawn{spawnRenderer};
        SpriteAnimation idle{idleRenderer};

        void step(float pElapsed, bool pOn);
    };

    Part ray;
    Part base;
    /// Asked for in this frame.
    bool isOn = false;
    /// From the first use until the light has gone back up.
    bool shown = false;
};
