// Little waves that come and go on the water. They are only seen.
#pragma once

#include "powers/effects/BaseEffectController.h"

class Wave : public BaseEffect {
public:
    void place(WorldTile& pTile);
    /// Ends with its animation.
    void update(float pElapsed) override;

private:
    // The wave counts itself on to the tile above now and then, while its picture stays where it rose; nothing
    // reads that tile, so the wave does not drift.
    static constexpr float TILE_SECONDS = 0.6f;
    float timer = TILE_SECONDS;
};

class WaveController : public BaseEffectController {
public:
    WaveController();

    void update(float pElapsed);
    /// Removes the oldest wave that is at most `pRadius` from the tile, if there is one.
    void checkTile(const WorldTile& pTile, int pRadius);

private:
    void spawn();

    float timer = 0;
};
