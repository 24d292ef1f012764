#include "world/regions/MapRegion.h"

#include "world/regions/MapChunk.h"

#include <fmt/core.h>

MapRegion::MapRegion(MapChunk& pChunk, TileLayerType pType, int pIndex) : chunk(pChunk), type(pType), index(pIndex) {}

uint32_t MapRegion::key() const {
    return chunk.x << 20 | chunk.y << 8 | index;
}

std::string MapRegion::id() const {
    return fmt::format("{}_{}_{}_{}", chunk.x, chunk.y, tiles.size(), index);
}
