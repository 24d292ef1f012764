#include "world/regions/MapChunk.h"

#include "world/ListExtensions.h"
#include "world/objects/BaseSimObject.h"
#include "world/regions/RegionLink.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/WorldTile.h"

namespace {

/// One run at a time is linked, so one buffer serves every chunk.
std::vector<WorldTile*> runBuffer;

} // namespace

void MapChunk::calculateRegions(RegionLinkHashes& pLinks) {
    dirty_regions = false;
    for (const auto& region : regions) {
        if (region->island) region->island->clearRegionsFromIsland();
        region->clear(pLinks);
    }
    regions.clear();
    clearObjects();

    for (WorldTile* tile : tiles) tile->region = nullptr;
    for (WorldTile* tile : tiles) {
        if (!tile->region) newRegion(*tile);
    }
}

void MapChunk::newRegion(WorldTile& pSeed) {
    MapRegion& region =
        *regions.emplace_back(std::make_unique<MapRegion>(*this, pSeed.Type().layerType, countOf(regions)));

    InlineList<WorldTile*, Config::TILES_IN_REGION> filled;
    pSeed.region = &region;
    filled.push_back(&pSeed);
    for (size_t i = 0; i < filled.size(); ++i) {
        for (WorldTile* tile : filled[i]->neighbours) {
            if (tile->chunk != this || tile->region || tile->Type().layerType != region.type) continue;
            tile->region = &region;
            filled.push_back(tile);
        }
    }
    region.tiles.assign(filled.begin(), filled.end());
}

void MapChunk::calculateLinks(RegionLinkHashes& pLinks) {
    dirty_links = false;
    // From scratch: a run that has changed on the other side would otherwise go on joining regions that no longer
    // touch.
    for (const auto& region : regions) region->leaveLinks(pLinks);
    calculateLink(pLinks, edges_right, LinkDirection::Right);
    calculateLink(pLinks, edges_left, LinkDirection::Left);
    calculateLink(pLinks, edges_up, LinkDirection::Up);
    calculateLink(pLinks, edges_down, LinkDirection::Down);
}

/// Cuts the edge into runs of one layer type.
void MapChunk::calculateLink(RegionLinkHashes& pLinks, const std::vector<WorldTile*>& pEdge, LinkDirection pDirection) {
    runBuffer.clear();
    for (WorldTile* tile : pEdge) {
        if (!runBuffer.empty() && runBuffer.back()->Type().layerType != tile->Type().layerType) {
            findRegionToLink(pLinks, runBuffer, pDirection);
            runBuffer.clear();
        }
        runBuffer.push_back(tile);
    }
    if (!runBuffer.empty()) findRegionToLink(pLinks, runBuffer, pDirection);
}

/// Links each of this chunk's regions that lies beside the run and is of its type.
void MapChunk::findRegionToLink(RegionLinkHashes& pLinks, const std::vector<WorldTile*>& pRun,
                                LinkDirection pDirection) {
    const MapRegion* last = nullptr;
    for (WorldTile* tile : pRun) {
        // The run above and the run to the right lie in the next chunk; this chunk's side is one tile in.
        const WorldTile* inner = pDirection == LinkDirection::Up      ? tile->tile_down
                                 : pDirection == LinkDirection::Right ? tile->tile_left
                                                                      : tile;
        if (!inner || inner->Type().layerType != tile->Type().layerType || inner->region == last) continue;
        inner->region->newConnection(pLinks, pRun, pDirection);
        last = inner->region;
    }
}

void MapChunk::calculateRegionNeighbours(RegionLinkHashes& pLinks) {
    for (const auto& region : regions) region->calculateNeigbours(pLinks);
}

void MapChunk::addObject(BaseSimObject& pObject) {
    if (!pObject.kingdom) return;

    size_t group = 0;
    while (group < groupCount && groups[group].kingdom != pObject.kingdom) ++group;
    if (group == groupCount) {
        if (++groupCount > groups.size()) groups.emplace_back();
        groups[group].kingdom = pObject.kingdom;
    }
    groups[group].objects.emplace_back(pObject);
}

void MapChunk::clearObjects() {
    while (groupCount > 0) groups[--groupCount].objects.clear();
}

namespace Toolbox {

InlineList<MapChunk*, 9> getAllChunksFromTile(const WorldTile& pTile) {
    InlineList<MapChunk*, 9> chunks;
    chunks.push_back(pTile.chunk);
    for (MapChunk* neighbour : pTile.chunk->neighboursAll) chunks.push_back(neighbour);
    return chunks;
}

MapChunk& getRandomChunkFromTile(const WorldTile& pTile) {
    const auto chunks = getAllChunksFromTile(pTile);
    return *ListExtensions::GetRandom(chunks);
}

WorldTile& getRandomTileAround(const WorldTile& pTile) {
    return *ListExtensions::GetRandom(getRandomChunkFromTile(pTile).tiles);
}

} // namespace Toolbox
