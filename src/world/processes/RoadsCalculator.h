// Road networks: the road tiles that touch, corners included, form one network. A city that wants a road between two
// places on one network already has it.
#pragma once

#include "world/tiles/TileDictionary.h"

#include <memory>
#include <vector>

class WorldTile;

/// Connected road tiles.
struct RoadIsland {
    /// Unique, counted up over the whole run.
    int id = 0;
    std::vector<WorldTile*> tiles;
    /// One of its tiles has changed, so it is worked out again.
    bool dirty = false;
};

class RoadsCalculator {
public:
    /// The tile has become a road or stopped being one.
    void setDirty(WorldTile& pTile);
    void update(float pElapsed);
    /// Every tile leaves its network; the count of networks goes on.
    void clear();

    /// The networks that have changed are taken apart and made anew; the others keep their objects and ids.
    void RecalculateIslands();

    std::vector<std::unique_ptr<RoadIsland>> islands;

private:
    void CalcIsland(WorldTile& pTile, RoadIsland& pIsland);

    TileDictionary roads;
    int current_island = 0;
    bool dirty = true;
    /// Kept for its memory.
    std::vector<WorldTile*> queue;
};
