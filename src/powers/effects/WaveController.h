// Little waves that come and go on the water. They are only seen.
#pragma once

#include "powers/effects/BaseEffectController.h"

class WaveController : public BaseEffectController {
public:
    WaveController();

    void update(float pElapsed);
    /// Removes one wave near the tile.
    void checkTile(const WorldTile& pTile, int pRadius);

private:
    void spawn();

    float timer = 0;
};
