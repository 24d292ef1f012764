/*
 * Packs an edge run into a number and keeps the links filed under it. Regions on both sides meet
 * without knowing of each other, because each side computes the same hash: the first addHash
 * creates the link and later ones join it. remove undoes one membership and erases the entry with
 * the last.
 */
#include "world/regions/RegionLink.h"

#include "world/ListExtensions.h"
#include "world/tiles/WorldTile.h"

#include <fmt/core.h>

namespace {

constexpr int TYPE_BITS = 3;
constexpr int LENGTH_BITS = 5;
constexpr int COORDINATE_BITS = 16;
constexpr uint64_t mask(int pBits) {
    return (uint64_t{1} << pBits) - 1;
}

// Indexed by the number of the layer type, so the order has to match TileLayerType.
constexpr const char* LAYER_NAMES[] = {"Ground", "Water", "Lava", "Block", "Goo"};

} // namespace

uint64_t linkHash(const WorldTile& pFirst, int pLength, LinkDirection pDirection, TileLayerType pType) {
    // Runs across the left and right edges are "lr", the others "ud": the two chunks name the edge from either side.
    const bool across = pDirection == LinkDirection::Left || pDirection == LinkDirection::Right;
    // This bit keeps apart two runs of equal length and type that start on the same corner tile,
    // one along each edge.
    uint64_t hash = across ? 1 : 0;
    hash = hash << COORDINATE_BITS | static_cast<uint64_t>(pFirst.x);
    hash = hash << COORDINATE_BITS | static_cast<uint64_t>(pFirst.y);
    // No value is cut to its field, so a length above 31 would spill into y. "lr 32_16_5_Water" is
    // packed as 1 << 40 | 32 << 24 | 16 << 8 | 5 << 3 | 1.
    hash = hash << LENGTH_BITS | static_cast<uint64_t>(pLength);
    return hash << TYPE_BITS | static_cast<uint64_t>(pType);
}

std::string linkHashText(uint64_t pHash) {
    const auto type = pHash & mask(TYPE_BITS);
    const auto length = pHash >> TYPE_BITS & mask(LENGTH_BITS);
    const auto y = pHash >> (TYPE_BITS + LENGTH_BITS) & mask(COORDINATE_BITS);
    const auto x = pHash >> (TYPE_BITS + LENGTH_BITS + COORDINATE_BITS) & mask(COORDINATE_BITS);
    const bool across = (pHash >> (TYPE_BITS + LENGTH_BITS + 2 * COORDINATE_BITS)) != 0;
    return fmt::format("{} {}_{}_{}_{}", across ? "lr" : "ud", x, y, length, LAYER_NAMES[type]);
}

void RegionLinkHashes::addHash(uint64_t pHash, MapRegion& pRegion, const std::vector<WorldTile*>& pTiles) {
    auto [entry, isNew] = dict.try_emplace(pHash);
    RegionLink& link = entry->second;
    if (isNew) {
        link.id = pHash;
        link.tiles = pTiles;
    }
    if (!listContains(link.regions, &pRegion)) link.regions.push_back(&pRegion);
}

// The pointer holds until that link is erased; adding other links does not move it.
RegionLink* RegionLinkHashes::getHash(uint64_t pHash) {
    const auto found = dict.find(pHash);
    return found == dict.end() ? nullptr : &found->second;
}

void RegionLinkHashes::remove(uint64_t pHash, const MapRegion& pRegion) {
    const auto found = dict.find(pHash);
    if (found == dict.end()) return;
    removeFirst(found->second.regions, &pRegion);
    if (found->second.regions.empty()) dict.erase(found);
}
