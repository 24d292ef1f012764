// Where two regions of neighbouring chunks meet: one run of tiles of one layer type along the chunks' shared edge.
// The regions on both sides of a run join the run's link, and a region's neighbours are those across its links.
#pragma once

#include "world/tiles/TileType.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class MapRegion;
class WorldTile;

/// The side of the chunk along which a run lies.
enum class LinkDirection { Up, Down, Left, Right };

/// Packs where a run starts, how long it is and what it is. Both chunks along an edge cut it into the same runs, so
/// they arrive at the same hash.
uint64_t linkHash(const WorldTile& pFirst, int pLength, LinkDirection pDirection, TileLayerType pType);
/// For developers' eyes, as in "lr 32_16_5_Water".
std::string linkHashText(uint64_t pHash);

struct RegionLink {
    uint64_t id = 0;
    /// The run, as it was when the first region joined.
    std::vector<WorldTile*> tiles;
    /// In the order of joining: the one region of the upper or right chunk, and those of the other beside the run.
    std::vector<MapRegion*> regions;
};

/// Every link of the world, by hash.
class RegionLinkHashes {
public:
    /// Creates the link at its first region.
    void addHash(uint64_t pHash, MapRegion& pRegion, const std::vector<WorldTile*>& pTiles);
    /// Nothing for an unknown hash.
    RegionLink* getHash(uint64_t pHash);
    /// A link that loses its last region is gone.
    void remove(uint64_t pHash, const MapRegion& pRegion);
    void clear() { dict.clear(); }
    int count() const { return static_cast<int>(dict.size()); }

private:
    // Only ever looked up, never walked, so its order does not matter.
    std::unordered_map<uint64_t, RegionLink> dict;
};
