/*
 * Runs a breadth-first search over neighbouring regions and caches its outcome. spreadWaves
 * numbers regions outwards from the target and finalPath descends those numbers from the start, so
 * the route comes out in walking order without being reversed. The counter search, stamped into
 * each region reached, tells fresh numbers from those of earlier searches.
 */
#include "world/paths/RegionPathFinder.h"

#include "world/ListExtensions.h"
#include "world/regions/MapRegion.h"
#include "world/tiles/WorldTile.h"

namespace {

constexpr size_t MOST_CACHED_ROUTES = 1001;

} // namespace

PathFinderResult RegionPathFinder::getGlobalPath(WorldTile& pFrom, WorldTile& pTarget) {
    globalPath.clear();
    if (&pFrom == &pTarget) return PathFinderResult::SamePlace;
    if (!pFrom.region || !pTarget.region) return PathFinderResult::NotFound;

    MapRegion& start = *pFrom.region;
    MapRegion& target = *pTarget.region;
    if (&start == &target) {
        // Such a region needs no route: globalPath stays empty, and two different tiles still
        // count as the same place.
        if (start.fillsChunk()) return PathFinderResult::SamePlace;
        globalPath.push_back(&start);
        return PathFinderResult::PathFound;
    }
    if (start.island != target.island) return PathFinderResult::DifferentIslands;

    tileStart = &pFrom;
    tileTarget = &pTarget;
    // Direction matters: start 3 and target 5 give 3 * 2^32 + 5, while the way back has a key of
    // its own.
    const uint64_t key = uint64_t{start.key()} << 32 | target.key();
    if (const auto cached = cachedPaths.find(key); cached != cachedPaths.end()) {
        const auto first = cachedRegions.begin() + cached->second.first;
        globalPath.assign(first, first + cached->second.length);
    } else {
        if (spreadWaves(target, start)) finalPath(start);
        // An empty route is stored too, so a pair without a way is not searched again while the
        // entry lasts.
        addToCache(key);
    }
    return globalPath.empty() ? PathFinderResult::NotFound : PathFinderResult::PathFound;
}

// The counter search goes on, so that stamps left in regions do not match the next search.
void RegionPathFinder::clearCache() {
    cachedPaths.clear();
    cachedRegions.clear();
    globalPath.clear();
    checkedRegions.clear();
    tileStart = tileTarget = nullptr;
}

/// Numbers the regions by their distance from `pFrom`, until `pUntil` is reached.
bool RegionPathFinder::spreadWaves(MapRegion& pFrom, const MapRegion& pUntil) {
    const auto reach = [this](MapRegion& pRegion, int pWave) {
        pRegion.pathSearch = search;
        pRegion.path_wave_id = pWave;
        checkedRegions.push_back(&pRegion);
    };

    ++search;
    checkedRegions.clear();
    reach(pFrom, 0);
    // checkedRegions doubles as the queue and grows during the loop, hence the index.
    for (size_t i = 0; i < checkedRegions.size(); ++i) {
        const MapRegion& region = *checkedRegions[i];
        for (MapRegion* neighbour : region.neighbours) {
            if (neighbour->pathSearch == search) continue;
            reach(*neighbour, region.path_wave_id + 1);
            if (neighbour == &pUntil) return true;
        }
    }
    return false;
}

/// Walks down the numbers. Chance picks among equally short routes, so that not everyone takes the same.
void RegionPathFinder::finalPath(MapRegion& pStart) {
    globalPath.push_back(&pStart);
    while (globalPath.back()->path_wave_id > 0) {
        const MapRegion& region = *globalPath.back();
        InlineList<MapRegion*, size_t{4} * Config::CHUNK_SIZE> nearer;
        for (MapRegion* neighbour : region.neighbours) {
            // The stamp test skips numbers left by older searches. A region at wave 2 with
            // neighbours at 1, 1 and 2 leaves the two 1s to choose from.
            if (neighbour->pathSearch == search && neighbour->path_wave_id < region.path_wave_id) {
                nearer.push_back(neighbour);
            }
        }
        globalPath.push_back(ListExtensions::GetRandom(nearer));
    }
}

void RegionPathFinder::addToCache(uint64_t pKey) {
    // Both are emptied together, because a Route is only an offset and a length in cachedRegions.
    if (cachedPaths.size() >= MOST_CACHED_ROUTES) {
        cachedPaths.clear();
        cachedRegions.clear();
    }
    // The offset is taken before the insert: with 12 regions stored, a route of 4 becomes {12, 4}.
    cachedPaths[pKey] = {static_cast<uint32_t>(cachedRegions.size()), static_cast<uint32_t>(globalPath.size())};
    cachedRegions.insert(cachedRegions.end(), globalPath.begin(), globalPath.end());
}
