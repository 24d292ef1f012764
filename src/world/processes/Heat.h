// The heat that rays and blasts leave in the ground. The hotter a tile gets the worse it fares, from a scorch mark to
// molten rock.
#pragma once

#include "world/tiles/TileDictionary.h"

class Heat {
public:
    void addTile(WorldTile& pTile, int pHeat);
    /// Cools the tiles, also while the world is paused.
    void update(float pElapsed);
    void clear() { *this = {}; }

private:
    TileDictionary tiles;
    float tickTimer = 0;
};
