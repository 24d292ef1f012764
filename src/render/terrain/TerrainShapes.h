// Which type of terrain each pixel of the close-up view shows. Tiles are squares, but coasts and meadows should not
// look it: corners are rounded off, and the higher of two types frays a little into the lower.
#pragma once

#include "platform/core/Math.h"

#include <vector>

struct TileType;

class TerrainShapes {
public:
    static constexpr int PIXELS_PER_TILE = 4;

    /// Bits that look random, and are always the same for one place.
    static uint32_t scatter(Vec2i pPlace);

    /// Works out these tiles and one more all round. Beyond the map lies deep ocean.
    void trace(const RectInt& pTiles);

    /// In pixels from the map's corner.
    const TileType& at(Vec2i pPixel) const { return *pixels[indexOf(pPixel)]; }
    /// The type of the tile, if the eight around it have the same.
    const TileType* plainType(Vec2i pTile) const;

    /// The tiles that the last trace read, and their types row by row: all that its pixels follow from.
    const RectInt& tilesRead() const { return tileArea; }
    const std::vector<const TileType*>& typesRead() const { return tiles; }

private:
    int indexOf(Vec2i pPixel) const { return (pPixel.y - origin.y) * width + pPixel.x - origin.x; }
    const TileType& tileAt(Vec2i pTile) const;
    void readTiles(const RectInt& pTiles);
    void frayEdge(Vec2i pTile, Vec2i pSide);
    void roundCorner(Vec2i pTile, Vec2i pCorner);

    RectInt tileArea;
    std::vector<const TileType*> tiles;
    Vec2i origin{};
    int width = 0;
    std::vector<const TileType*> pixels;
};
