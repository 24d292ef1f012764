/*
 * Ties a region to those across its chunk's edges through links shared by hash. newConnection
 * joins the link of one edge run, and calculateNeigbours later reads the other members of those
 * links. The region's own list of hashes is its only way back to its links, so leaving them goes
 * through that list before it is emptied.
 */
#include "world/regions/MapRegion.h"

#include "world/ListExtensions.h"
#include "world/regions/MapChunk.h"
#include "world/regions/RegionLink.h"
#include "world/tiles/WorldTile.h"

#include <fmt/core.h>

MapRegion::MapRegion(MapChunk& pChunk, TileLayerType pType, int pIndex) : chunk(pChunk), type(pType), index(pIndex) {}

uint32_t MapRegion::key() const {
    // The index has eight bits and chunk.y twelve, so keys stay distinct only while the index is
    // below 256 and y below 4096. Chunk 3, 5 with index 2 gives 3147010.
    return chunk.x << 20 | chunk.y << 8 | index;
}

std::string MapRegion::id() const {
    return fmt::format("{}_{}_{}_{}", chunk.x, chunk.y, tiles.size(), index);
}

void MapRegion::newConnection(RegionLinkHashes& pLinks, const std::vector<WorldTile*>& pRun, LinkDirection pDirection) {
    // The run must hold at least one tile: the first gives the hash its place and its layer type.
    const uint64_t hash = linkHash(*pRun.front(), countOf(pRun), pDirection, pRun.front()->Type().layerType);
    pLinks.addHash(hash, *this, pRun);
    if (!listContains(links, hash)) links.push_back(hash);
    ListExtensions::ShuffleOne(links);

    std::vector<WorldTile*>* side = nullptr;
    switch (pDirection) {
    case LinkDirection::Up: side = &edges_up; break;
    case LinkDirection::Down: side = &edges_down; break;
    case LinkDirection::Left: side = &edges_left; break;
    case LinkDirection::Right: side = &edges_right; break;
    }
    side->insert(side->end(), pRun.begin(), pRun.end());
    edges.insert(edges.end(), pRun.begin(), pRun.end());
}

void MapRegion::leaveLinks(RegionLinkHashes& pLinks) {
    for (const uint64_t hash : links) pLinks.remove(hash, *this);
    links.clear();
    for (auto* list : {&edges, &edges_left, &edges_up, &edges_down, &edges_right}) list->clear();
}

void MapRegion::clear(RegionLinkHashes& pLinks) {
    leaveLinks(pLinks);
    island = nullptr;
}

// Complete only once the regions of the chunks beside have joined their links; one that joins
// later is missing until this runs again.
void MapRegion::calculateNeigbours(RegionLinkHashes& pLinks) {
    neighbours.clear();
    for (const uint64_t hash : links) {
        const RegionLink* link = pLinks.getHash(hash);
        if (!link) continue;
        for (MapRegion* other : link->regions) {
            // Regions on the same side of a run touch only through the one across it, and a route straight between
            // them could not be walked.
            if (&other->chunk == &chunk || listContains(neighbours, other)) continue;
            neighbours.push_back(other);
        }
    }
}
