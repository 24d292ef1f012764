/*
 * Keeps the grid of chunks and brings their regions, links and neighbours up to date after the
 * land has changed. prepare lays out the grid for a map. From then on setDirty queues changed
 * chunks, and recalculateQueue works through the queue in passes, each resting on the one before.
 * The two flags on a chunk also tell whether it is queued, so they and the queue have to change
 * together.
 */
#include "world/regions/MapChunkManager.h"

#include "civilisation/cities/CityPlaceFinder.h"
#include "devtools/overlays/DebugLayer.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/paths/CachedRaycastIslands.h"
#include "world/paths/RegionPathFinder.h"
#include "world/regions/IslandsCalculator.h"

using Config::CHUNK_SIZE;

void MapChunkManager::prepare() {
    amountX = MapBox::width / CHUNK_SIZE;
    amountY = MapBox::height / CHUNK_SIZE;
    // The queue points into the list, so it is emptied before the chunks are replaced.
    dirtyChunks.clear();
    dirtyLast = 0;
    links.clear();
    list.clear();
    // All chunks must exist before the loop, because neighbours and tiles store pointers to them.
    // Resizing the list later would leave those pointers dangling.
    list.resize(static_cast<size_t>(amountX) * amountY);

    int id = 0;
    for (MapChunk& chunk : list) {
        // With four chunks to a row, id 6 becomes x 2, y 1, and Get turns that back into 1 * 4 + 2
        // = 6.
        chunk.x = id % amountX;
        chunk.y = id++ / amountX;
        chunk.findNeighbours([this](int pX, int pY) { return Get(pX, pY); });

        const Vec2i corner = Vec2i(chunk.x, chunk.y) * CHUNK_SIZE;
        for (int i = 0; i < countOf(chunk.tiles); ++i) {
            // Goes up each column in turn: with a chunk size of 16, index 18 is one column to the
            // right and two tiles up from the corner.
            chunk.tiles[i] = &world().GetTileSimple(corner.x + i / CHUNK_SIZE, corner.y + i % CHUNK_SIZE);
            chunk.tiles[i]->chunk = &chunk;
        }
        fillEdges(chunk);
    }
}

void MapChunkManager::fillEdges(MapChunk& pChunk) {
    const Vec2i corner = Vec2i(pChunk.x, pChunk.y) * CHUNK_SIZE;
    const auto addLine = [](std::vector<WorldTile*>& pEdge, Vec2i pFrom, Vec2i pStep) {
        pEdge.clear();
        for (int i = 0; i < CHUNK_SIZE; ++i) {
            const Vec2i at = pFrom + pStep * i;
            if (WorldTile* tile = world().GetTile(at.x, at.y)) pEdge.push_back(tile);
        }
    };
    addLine(pChunk.edges_down, corner, {1, 0});
    // This is the same line of tiles, in the same order, as edges_down of the chunk above, so both
    // chunks cut it into the same runs.
    addLine(pChunk.edges_up, corner + Vec2i(0, CHUNK_SIZE), {1, 0});
    addLine(pChunk.edges_left, corner, {0, 1});
    addLine(pChunk.edges_right, corner + Vec2i(CHUNK_SIZE, 0), {0, 1});
}

MapChunk* MapChunkManager::Get(int pX, int pY) {
    if (pX < 0 || pY < 0 || pX >= amountX || pY >= amountY) return nullptr;
    return &list[pY * amountX + pX];
}

void MapChunkManager::setDirty(MapChunk& pChunk, bool pRegions, bool pLinks) {
    if (pChunk.dirty_regions && pChunk.dirty_links) return;
    // One flag set means that the chunk waits in the queue already.
    if (!pChunk.dirty_regions && !pChunk.dirty_links) dirtyChunks.push_back(&pChunk);
    // Flags are only ever added here. A chunk queued for its links can still gain the regions flag
    // without being queued twice.
    pChunk.dirty_regions |= pRegions;
    pChunk.dirty_links |= pLinks;
}

void MapChunkManager::allDirty() {
    queueAll();
    updateDirty();
}

void MapChunkManager::recalculateAll() {
    // Unlike allDirty, this does not wait for a stroke of drawing to end.
    queueAll();
    recalculateQueue();
}

void MapChunkManager::queueAll() {
    // Chunks queued earlier would otherwise stand in the queue twice.
    dirtyChunks.clear();
    for (MapChunk& chunk : list) {
        chunk.dirty_regions = chunk.dirty_links = true;
        dirtyChunks.push_back(&chunk);
    }
}

void MapChunkManager::update(float pElapsed) {
    if (timer > 0) {
        timer -= pElapsed;
        return;
    }
    updateDirty();
}

void MapChunkManager::updateDirty() {
    // A stroke of drawing is recalculated once, when the player lets go.
    if (world().isActionHappening()) return;
    recalculateQueue();
}

void MapChunkManager::recalculateQueue() {
    // When the option is off, the queue and its flags stay as they are, and the work is done once
    // it is on again.
    if (dirtyChunks.empty() || !DebugConfig::isOn(DebugOption::SystemUpdateDirtyChunks)) return;

    // By index: the chunks beside new regions join the queue.
    for (size_t i = 0; i < dirtyChunks.size(); ++i) {
        // Chunks that join here carry only the links flag, so they bring in no neighbours of their
        // own and the loop ends.
        if (dirtyChunks[i]->dirty_regions) queueLinksAround(*dirtyChunks[i]);
    }
    for (MapChunk* chunk : dirtyChunks) {
        if (chunk->dirty_regions) chunk->calculateRegions(links);
    }
    for (MapChunk* chunk : dirtyChunks) {
        if (chunk->dirty_links) chunk->calculateLinks(links);
    }
    // Needs the links of every queued chunk finished, and findIslands in turn walks from region to
    // region over the neighbours found here.
    for (MapChunk* chunk : dirtyChunks) chunk->calculateRegionNeighbours(links);
    world().islandsCalculator->findIslands();

    world().debugLayer->noteDirtyChunks(dirtyChunks);
    dirtyLast = static_cast<int>(dirtyChunks.size());
    // By now the passes have cleared both flags on every queued chunk. A flag left set would make
    // setDirty take the chunk for queued and never add it again.
    dirtyChunks.clear();
    world().cityPlaceFinder->setDirty();
    world().regionPathFinder->clearCache();
    CachedRaycastIslands::clear();
}

/// A chunk with new regions needs new links, and so do the four beside it, whose regions the old ones had joined.
void MapChunkManager::queueLinksAround(MapChunk& pChunk) {
    // Set directly, since this chunk is in the queue already.
    pChunk.dirty_links = true;
    for (MapChunk* neighbour : pChunk.neighbours) setDirty(*neighbour, false, true);
}

int MapChunkManager::calcRegions() const {
    int count = 0;
    for (const MapChunk& chunk : list) count += countOf(chunk.regions);
    return count;
}
