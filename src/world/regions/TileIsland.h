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

class TileIsland : public Tracked {
public:
    TileIsland(int pID, TileLayerType pType) : id(pID), type(pType) {}

    void addRegion(MapRegion& pRegion);
    /// Dissolves the island; the next calculation drops it.
    void clearRegionsFromIsland();
    void findBounds();

    bool haveBoundsOf(const MapRegion* pRegion) const;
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
    /// For each region, the tile count up to and including it.
    std::vector<int> regionEnds;
};
