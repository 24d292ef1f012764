// The grid of zones, and the queue of those whose colour on the zone overlay is out of date.
#pragma once

#include "world/tiles/TileZone.h"

class ZoneCalculator {
public:
    /// Builds new, empty zones over the world's tiles.
    void generate();

    /// By zone coordinates; nothing outside the map.
    TileZone* getZone(int pX, int pY);

    void setDirty(TileZone& pZone, bool pWithNeighbours = false);
    void allDirty(bool pOnlyCities = false);
    /// The overlay has repainted the queued zones.
    void forgetDirtyZones();

    int totalZonesX = 0;
    int totalZonesY = 0;
    /// Every zone, twice over, each list in a random order of its own.
    std::vector<TileZone*> zones;
    std::vector<TileZone*> zones_shuffled;
    std::vector<TileZone*> dirtyZones;

private:
    void fill(TileZone& pZone);

    std::vector<TileZone> map;
};
