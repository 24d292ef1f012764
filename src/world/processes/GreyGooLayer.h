// Grey goo: it spreads over the land, eats it, and leaves deep pits behind. Only the deep sea and such pits stop it.
#pragma once

#include "world/tiles/TileDictionary.h"

class GreyGooLayer {
public:
    /// Starts goo on the tile, if it has anything to eat there.
    void add(WorldTile& pTile);
    void remove(const WorldTile& pTile) { tiles.remove(pTile); }

    void update(float pElapsed);
    void clear() { *this = {}; }
    int countTiles() const { return tiles.Count(); }

private:
    void eat(WorldTile& pTile);
    void spreadFrom(const WorldTile& pTile);

    TileDictionary tiles;
    float timer = 0;
};
