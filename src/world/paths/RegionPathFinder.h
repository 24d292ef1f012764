// Finds the chain of regions between two tiles, so that the tile search need only look inside it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class MapRegion;
class WorldTile;

enum class PathFinderResult { PathFound, NotFound, SamePlace, DifferentIslands };

class RegionPathFinder {
public:
    /// Fills `globalPath`.
    PathFinderResult getGlobalPath(WorldTile& pFrom, WorldTile& pTarget);
    /// Forgets every route: the regions have changed.
    void clearCache();
    int cachedRouteCount() const { return static_cast<int>(cachedPaths.size()); }

    /// The last route, from the start's region to the target's. Valid until the next call.
    std::vector<MapRegion*> globalPath;

    // The last search, for the developers' overlay.
    std::vector<MapRegion*> checkedRegions;
    WorldTile* tileStart = nullptr;
    WorldTile* tileTarget = nullptr;

private:
    /// A stretch of `cachedRegions`.
    struct Route {
        uint32_t first = 0;
        uint32_t length = 0;
    };

    bool spreadWaves(MapRegion& pFrom, const MapRegion& pUntil);
    void finalPath(MapRegion& pStart);
    void addToCache(uint64_t pKey);

    std::unordered_map<uint64_t, Route> cachedPaths;
    std::vector<MapRegion*> cachedRegions;
    uint32_t search = 0;
};
