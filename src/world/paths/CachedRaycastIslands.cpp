/*
 * Keeps one yes-or-no answer per packed key, so that a straight walk which failed need not be
 * tried again. getResult and add share getID, so one answer stands for all start tiles of the same
 * chunk and island and for all target tiles of the other island.
 */
#include "world/paths/CachedRaycastIslands.h"

#include "assets/creatures/ActorStats.h"
#include "world/regions/MapChunk.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/WorldTile.h"

#include <unordered_map>

namespace CachedRaycastIslands {
namespace {

std::unordered_map<uint64_t, bool> results;

/// The start's chunk, both islands, and what the species can cross.
uint64_t getID(const WorldTile& pFrom, const WorldTile& pTarget, const ActorStats& pStats) {
    // Adding one keeps the island with id 0 apart from having no island.
    const auto islandNumber = [](const WorldTile& pTile) { return pTile.island() ? pTile.island()->id + 1 : 0; };

    // Chunk (3, 5) packs to 3 * 256 + 5 = 773. With 22 bits per island and 3 flags the key takes
    // 63 bits; y must stay below 256 and island numbers below 4194304, or the fields overlap.
    uint64_t key = pFrom.chunk->x << 8 | pFrom.chunk->y;
    key = key << 22 | islandNumber(pFrom);
    key = key << 22 | islandNumber(pTarget);
    return key << 3 | pStats.dieInLava << 2 | pStats.dieInWater << 1 | pStats.isBoat;
}

} // namespace

RaycastResult getResult(const WorldTile& pFrom, const WorldTile& pTarget, const ActorStats& pStats) {
    const auto found = results.find(getID(pFrom, pTarget, pStats));
    if (found == results.end()) return RaycastResult::NotCalculated;
    return found->second ? RaycastResult::Possible : RaycastResult::NotPossible;
}

void add(const WorldTile& pFrom, const WorldTile& pTarget, const ActorStats& pStats, bool pPossible) {
    results[getID(pFrom, pTarget, pStats)] = pPossible;
}

void clear() {
    results.clear();
}

int count() {
    return countOf(results);
}

} // namespace CachedRaycastIslands
