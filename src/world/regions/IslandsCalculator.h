// Groups the regions into islands, and notes which creatures stand on each.
#pragma once

#include "world/regions/TileIsland.h"

#include <memory>

class IslandsCalculator {
public:
    /// Gives every region that has none an island. Islands that no change has touched stay as they are, with their id;
    /// one that a new island reaches is taken into it whole. So a chunk that replaces its regions must first dissolve
    /// the islands of the old ones, as it does.
    void findIslands();
    void update();
    void recalcActors();
    void clear();

    /// A land mass of some size, if there is one.
    TileIsland* getRandomIslandGround();
    /// A tile of such a land mass; failing that, any tile.
    WorldTile& getRandomGround();

    std::vector<std::unique_ptr<TileIsland>> islands;

private:
    void dropDissolvedIslands();
    void newIslandFrom(MapRegion& pRegion);

    float timer_updateActors = 0;
};
