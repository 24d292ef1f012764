#include "world/regions/MapChunkManager.h"

#include "civilisation/cities/CityPlaceFinder.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/paths/CachedRaycastIslands.h"
#include "world/paths/RegionPathFinder.h"
#include "world/regions/IslandsCalculator.h"

using Config::CHUNK_SIZE;

void MapChunkManager::prepare() {
    amountX = MapBox::width / CHUNK_SIZE;
    amountY = MapBox::height / CHUNK_SIZE;
    dirtyChunks.clear();
    list.clear();
    list.resize(static_cast<size_t>(amountX) * amountY);

    int id = 0;
    for (MapChunk& chunk : list) {
        chunk.x = id % amountX;
        chunk.y = id++ / amountX;
        chunk.findNeighbours([this](int pX, int pY) { return Get(pX, pY); });

        const Vec2i corner = Vec2i(chunk.x, chunk.y) * CHUNK_SIZE;
        for (int i = 0; i < countOf(chunk.tiles); ++i) {
            chunk.tiles[i] = &world().GetTileSimple(corner.x + i / CHUNK_SIZE, corner.y + i % CHUNK_SIZE);
            chunk.tiles[i]->chunk = &chunk;
        }
    }
}

MapChunk* MapChunkManager::Get(int pX, int pY) {
    if (pX < 0 || pY < 0 || pX >= amountX || pY >= amountY) return nullptr;
    return &list[pY * amountX + pX];
}

void MapChunkManager::setDirty(MapChunk& pChunk) {
    const auto queue = [this](MapChunk& pQueued) {
        if (!pQueued.dirty_links) dirtyChunks.push_back(&pQueued);
        pQueued.dirty_links = true;
    };

    pChunk.dirty_regions = true;
    queue(pChunk);
    for (MapChunk* neighbour : pChunk.neighbours) queue(*neighbour);
}

void MapChunkManager::allDirty() {
    dirtyChunks.clear();
    for (MapChunk& chunk : list) {
        chunk.dirty_regions = chunk.dirty_links = true;
        dirtyChunks.push_back(&chunk);
    }
    updateDirty();
}

void MapChunkManager::update(float pElapsed) {
    if (timer > 0) {
        timer -= pElapsed;
        return;
    }
    if (world().isActionHappening()) return;
    updateDirty();
}

void MapChunkManager::updateDirty() {
    if (dirtyChunks.empty() || !DebugConfig::isOn(DebugOption::SystemUpdateDirtyChunks)) return;

    for (MapChunk* chunk : dirtyChunks) {
        if (chunk->dirty_regions) chunk->calculateRegions();
    }
    for (MapChunk* chunk : dirtyChunks) chunk->calculateLinks();
    world().islandsCalculator->findIslands();

    // TODO(DebugLayer): the overlay of recalculated chunks is told of `dirtyChunks`
    dirtyChunks.clear();
    world().cityPlaceFinder->setDirty();
    world().regionPathFinder->clearCache();
    CachedRaycastIslands::clear();
}

int MapChunkManager::calcRegions() const {
    int count = 0;
    for (const MapChunk& chunk : list) count += countOf(chunk.regions);
    return count;
}
