// Paints a piece of the map from the tile graphics. A tile's variation follows from where it lies, so a piece comes
// out the same however often it is painted, and meets its neighbours without a seam.
#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Image.h"

class WorldTile;
struct Sprite;
struct TileType;

class TerrainPainter {
public:
    static constexpr int PIXELS_PER_TILE = 4;
    /// How many tiles away a tile can still change the picture.
    static constexpr int REACH = 2;

    TerrainPainter();

    /// The area may reach past the map. False when it holds nothing but deep ocean.
    bool paint(Image& pImage, const RectInt& pTiles);

private:
    /// One graphic in one cell.
    struct Stamp {
        const TileType* type;
        Vec2i cell;
    };

    void gatherStamps(const RectInt& pTiles);
    void press(Image& pImage, const Stamp& pStamp, Vec2i pCorner) const;

    /// By the type's index.
    std::vector<std::vector<const Sprite*>> variations;
    /// By the type's `z`.
    std::vector<std::vector<Stamp>> layers;
};
