// A land mass, a body of water or a lava field: regions of one layer type that touch. Two tiles on one island can
// reach each other. A change to any of its regions replaces the island, so it is kept by handle.
#pragma once

#include "platform/core/Handle.h"
#include "world/regions/IslandCreatures.h"
#include "world/tiles/TileType.h"

#include <vector>

class Actor;
class Docks;
class MapRegion;
class WorldTile;

/// A land region among an island's bounds, with the extent of its tiles.
struct ShoreRegion {
    MapRegion* region = nullptr;
    int tileCount = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class TileIsland : public Tracked {
public:
    TileIsland(int pID, TileLayerType pType) : id(pID), type(pType) {}

    void addRegion(MapRegion& pRegion);
    /// Dissolves the island; the next calculation drops it.
    void clearRegionsFromIsland();
    void findBounds();

    bool haveBoundsOf(const MapRegion* pRegion) const;
    /// The land regions among the bounds, in their order, found at the first need. Like the bounds they hold for as
    /// long as the island does.
    const std::vector<ShoreRegion>& shore();
    int getTileCount() const { return tileCount; }
    /// Every tile is equally likely. Nothing for an island that has been dissolved and not yet dropped.
    WorldTile* getRandomTile() const;
    /// The island's tiles counted region by region, for picks on a generator of the caller's choice.
    WorldTile& tileAt(int pIndex) const;

    /// Not unique: the number of islands when this one was made.
    const int id;
    const TileLayerType type;
    std::vector<MapRegion*> regions;
    /// Those that fill their chunk.
    std::vector<MapRegion*> fullRegions;
    /// Regions of other layer types that share a chunk with the island.
    std::vector<MapRegion*> bounds;

    /// Up to two seconds old.
    IslandCreatures actors;
    /// The docks on this body of water; up to a second old.
    std::vector<Handle<Docks>> docks;

private:
    int tileCount = 0;
    std::vector<ShoreRegion> shoreRegions;
    bool shoreFound = false;
    /// For each region, the tile count up to and including it.
    std::vector<int> regionEnds;
};
