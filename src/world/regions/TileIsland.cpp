/*
 * Collects regions into an island and answers questions about its surroundings and its tiles. All
 * regions have to be added before findBounds, which recognises them by their island pointer, and
 * shore then filters what findBounds collected. The running tile counts kept by addRegion let a
 * single number pick a tile without a joined list.
 */
#include "world/regions/TileIsland.h"

#include "world/ListExtensions.h"
#include "world/Toolbox.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/WorldTile.h"

namespace {

/// A puddle is no shore to sail to.
constexpr size_t SMALLEST_BOUND = 7;

} // namespace

void TileIsland::addRegion(MapRegion& pRegion) {
    pRegion.island = this;
    regions.push_back(&pRegion);
    if (pRegion.fillsChunk()) fullRegions.push_back(&pRegion);
    // The region's tiles must be complete by now. Regions of 256, 40 and 10 tiles give the ends
    // 256, 296 and 306.
    tileCount += countOf(pRegion.tiles);
    regionEnds.push_back(tileCount);
}

void TileIsland::clearRegionsFromIsland() {
    for (MapRegion* region : regions) region->island = nullptr;
    regions.clear();
    fullRegions.clear();
    bounds.clear();
    shoreRegions.clear();
    // Without this, shore would go on returning the emptied list even after new bounds were found.
    shoreFound = false;
    regionEnds.clear();
    tileCount = 0;
}

void TileIsland::findBounds() {
    for (const MapRegion* region : regions) {
        const auto& siblings = region->chunk.regions;
        // A chunk may hold several of the island's regions: only the first of them looks around.
        const auto first = std::find_if(siblings.begin(), siblings.end(),
                                        [this](const auto& pSibling) { return pSibling->island == this; });
        // Otherwise two of the island's regions in one chunk would each add the same siblings, and
        // bounds would hold them twice.
        if (first->get() != region) continue;

        for (const auto& sibling : siblings) {
            if (sibling->type != type && sibling->tiles.size() >= SMALLEST_BOUND) bounds.push_back(sibling.get());
        }
    }
}

bool TileIsland::haveBoundsOf(const MapRegion* pRegion) const {
    return listContains(bounds, pRegion);
}

const std::vector<ShoreRegion>& TileIsland::shore() {
    // The flag is set even when no land turns up, so an empty answer is kept as well.
    if (std::exchange(shoreFound, true)) return shoreRegions;
    for (MapRegion* region : bounds) {
        if (region->type != TileLayerType::Ground) continue;
        // A region among the bounds has at least SMALLEST_BOUND tiles, so there is a first one.
        // Starting from it keeps the zero defaults out of the minimum.
        const WorldTile& first = *region->tiles.front();
        ShoreRegion& found = shoreRegions.emplace_back(ShoreRegion{.region = region,
                                                                   .tileCount = countOf(region->tiles),
                                                                   .minX = first.x,
                                                                   .minY = first.y,
                                                                   .maxX = first.x,
                                                                   .maxY = first.y});
        for (const WorldTile* tile : region->tiles) {
            found.minX = std::min(found.minX, tile->x);
            found.minY = std::min(found.minY, tile->y);
            found.maxX = std::max(found.maxX, tile->x);
            found.maxY = std::max(found.maxY, tile->y);
        }
    }
    return shoreRegions;
}

WorldTile* TileIsland::getRandomTile() const {
    if (tileCount == 0) return nullptr;
    return &tileAt(Toolbox::randomInt(0, tileCount));
}

WorldTile& TileIsland::tileAt(int pIndex) const {
    // The index runs from 0 to tileCount - 1. With the ends 256, 296 and 306, index 255 is the
    // last tile of the first region and 256 is tile 0 of the second, since the end has to be
    // strictly greater.
    const auto region = std::upper_bound(regionEnds.begin(), regionEnds.end(), pIndex) - regionEnds.begin();
    const int start = region == 0 ? 0 : regionEnds[region - 1];
    return *regions[region]->tiles[pIndex - start];
}
