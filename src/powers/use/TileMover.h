// The vortex: inside the brush each tile pushes its type onto a neighbour, the nearer the centre the surer, so the
// land swirls. The neighbours take the new types together once the whole circle has chosen.
#pragma once

#include "platform/core/Math.h"

#include <vector>

struct TileType;
class WorldTile;

class TileMover {
public:
    void moveTiles(WorldTile& pCenter, int pRad);

private:
    struct TileSwitch {
        WorldTile* tile;
        const TileType* newType;
    };

    void chooseSwitches(WorldTile& pCenter, int pRad);
    void applySwitches();

    /// Refilled by every use, and emptied by it.
    std::vector<TileSwitch> newTiles;
};
