#include "world/regions/MapChunk.h"

#include "world/ListExtensions.h"
#include "world/objects/BaseSimObject.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/WorldTile.h"

using Config::CHUNK_SIZE;

namespace {

void linkAcrossEdge(const WorldTile& pInner, const WorldTile* pOuter) {
    if (!pOuter || !pOuter->region || pOuter->region->type != pInner.region->type) return;
    std::vector<MapRegion*>& neighbours = pInner.region->neighbours;
    if (!listContains(neighbours, pOuter->region)) neighbours.push_back(pOuter->region);
}

} // namespace

void MapChunk::calculateRegions() {
    dirty_regions = false;
    for (const auto& region : regions) {
        if (region->island) region->island->clearRegionsFromIsland();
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

void MapChunk::calculateLinks() {
    dirty_links = false;
    for (const auto& region : regions) region->neighbours.clear();

    constexpr int LAST = CHUNK_SIZE - 1;
    const auto tileAt = [this](int pX, int pY) -> const WorldTile& { return *tiles[pX * CHUNK_SIZE + pY]; };
    for (int i = 0; i < CHUNK_SIZE; ++i) {
        linkAcrossEdge(tileAt(LAST, i), tileAt(LAST, i).tile_right);
        linkAcrossEdge(tileAt(0, i), tileAt(0, i).tile_left);
        linkAcrossEdge(tileAt(i, LAST), tileAt(i, LAST).tile_up);
        linkAcrossEdge(tileAt(i, 0), tileAt(i, 0).tile_down);
    }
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
