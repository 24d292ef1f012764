#include "render/terrain/TerrainShapes.h"

#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"

#include <algorithm>

namespace {

constexpr int LAST_PIXEL = TerrainShapes::PIXELS_PER_TILE - 1;
constexpr Vec2i SIDES[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Vec2i CORNERS[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
/// The pixels along a tile's edge that the higher neighbour takes, as bits.
constexpr uint8_t FRAYS[] = {0b0000, 0b0000, 0b0000, 0b0110, 0b0110, 0b0111, 0b1110, 0b0010};

/// What was laid by hand keeps its straight edges.
bool isNatural(const TileType& pType) {
    return !(pType.explodable || pType.explodableDelayed || pType.explodableTimed || pType.explodableByWater ||
             pType.landmine || pType.road || &pType == TileTypeShortcut::fuse || &pType == TileTypeShortcut::field);
}

RectInt grown(const RectInt& pArea, int pBy) {
    return {pArea.x - pBy, pArea.y - pBy, pArea.width + 2 * pBy, pArea.height + 2 * pBy};
}

/// The tile's outermost pixel in that direction, and otherwise its first.
Vec2i pixelTowards(Vec2i pTile, Vec2i pDirection) {
    return pTile * TerrainShapes::PIXELS_PER_TILE + glm::max(pDirection, 0) * LAST_PIXEL;
}

} // namespace

uint32_t TerrainShapes::scatter(Vec2i pPlace) {
    const uint64_t place = uint64_t{static_cast<uint32_t>(pPlace.x)} << 32 | static_cast<uint32_t>(pPlace.y);
    return Random((place ^ place >> 29) * 0x9E3779B97F4A7C15ULL).bits();
}

void TerrainShapes::trace(const RectInt& pTiles) {
    const RectInt area = grown(pTiles, 1);
    readTiles(grown(area, 1));
    origin = area.position() * PIXELS_PER_TILE;
    width = area.width * PIXELS_PER_TILE;
    pixels.resize(static_cast<size_t>(width) * area.height * PIXELS_PER_TILE);

    for (Vec2i tile = area.position(); tile.y < area.top(); ++tile.y) {
        for (tile.x = area.x; tile.x < area.right(); ++tile.x) {
            const TileType& type = tileAt(tile);
            for (int row = 0; row < PIXELS_PER_TILE; ++row) {
                std::fill_n(&pixels[indexOf(tile * PIXELS_PER_TILE + Vec2i(0, row))], PIXELS_PER_TILE, &type);
            }
            if (plainType(tile) || !isNatural(type)) continue;
            for (const Vec2i side : SIDES) frayEdge(tile, side);
            for (const Vec2i corner : CORNERS) roundCorner(tile, corner);
        }
    }
}

void TerrainShapes::readTiles(const RectInt& pTiles) {
    tileArea = pTiles;
    tiles.clear();
    for (int y = pTiles.y; y < pTiles.top(); ++y) {
        for (int x = pTiles.x; x < pTiles.right(); ++x) {
            const WorldTile* tile = world().GetTile(x, y);
            tiles.push_back(tile ? &tile->Type() : TileTypeShortcut::deep_ocean);
        }
    }
}

const TileType& TerrainShapes::tileAt(Vec2i pTile) const {
    return *tiles[(pTile.y - tileArea.y) * tileArea.width + pTile.x - tileArea.x];
}

const TileType* TerrainShapes::plainType(Vec2i pTile) const {
    const TileType* type = &tileAt(pTile);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            if (&tileAt(pTile + Vec2i(x, y)) != type) return nullptr;
        }
    }
    return type;
}

void TerrainShapes::frayEdge(Vec2i pTile, Vec2i pSide) {
    const TileType& neighbour = tileAt(pTile + pSide);
    if (neighbour.z <= tileAt(pTile).z || !isNatural(neighbour)) return;

    const uint8_t fray = FRAYS[scatter(pTile * 2 + pSide) % std::size(FRAYS)];
    const Vec2i along = glm::abs(Vec2i(pSide.y, pSide.x));
    for (int i = 0; i < PIXELS_PER_TILE; ++i) {
        if (fray >> i & 1) pixels[indexOf(pixelTowards(pTile, pSide) + along * i)] = &neighbour;
    }
}

/// A corner that juts into higher ground, or into lower, goes to the nearer in height of the two types beside it.
void TerrainShapes::roundCorner(Vec2i pTile, Vec2i pCorner) {
    const Vec2i across{pCorner.x, 0};
    const Vec2i up{0, pCorner.y};
    const TileType& own = tileAt(pTile);
    const TileType& first = tileAt(pTile + across);
    const TileType& second = tileAt(pTile + up);
    if ((first.z - own.z) * (second.z - own.z) <= 0) return;
    const TileType& taker = std::abs(first.z - own.z) < std::abs(second.z - own.z) ? first : second;
    // Where two types cross like the squares of a chessboard, the higher one stays joined.
    if (!isNatural(taker) || (taker.z < own.z && tileAt(pTile + pCorner).z >= own.z)) return;

    const Vec2i tip = pixelTowards(pTile, pCorner);
    pixels[indexOf(tip)] = &taker;
    // A thin piece gives up its tips alone, or nothing would be left of it.
    if (tileAt(pTile - across).z == first.z || tileAt(pTile - up).z == second.z) return;
    pixels[indexOf(tip - across)] = &taker;
    pixels[indexOf(tip - up)] = &taker;
}
