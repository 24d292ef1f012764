// Lava on the move. Deep lava hands its levels to lower ground one at a time and sets it alight; thin lava cools into
// hills.
#pragma once

#include "world/tiles/TileDictionary.h"

struct TileType;

class LavaLayer {
public:
    /// Pours lava of that type on the tile, unless it is full already.
    void addLava(WorldTile& pTile, const TileType& pType);
    /// Takes charge of a tile that has become lava in some other way.
    void loadLavaTile(WorldTile& pTile);
    /// Quenched, it leaves hills.
    void putOut(WorldTile& pTile);
    /// Taken away, it leaves sand.
    void removeLava(WorldTile& pTile);

    void update(float pElapsed);
    void clear() { *this = {}; }
    int countTiles() const { return tiles.Count(); }

private:
    void flow(WorldTile& pTile);
    void moveLava(WorldTile& pTile);

    TileDictionary tiles;
    float timer = 0;
    /// Lava has been poured on explosives, which ends the running pass.
    bool stopLavaUpdate = false;
};
