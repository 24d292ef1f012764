// Paints a piece of the map from the tile graphics, with its banks, surf and cliffs. All variation follows from where a
// tile lies, so a piece comes out the same however often it is painted, and meets its neighbours without a seam.
#pragma once

#include "platform/graphics/Image.h"
#include "render/terrain/TerrainShapes.h"

struct Sprite;

class TerrainPainter {
public:
    /// How many tiles away a tile can still change the picture.
    static constexpr int REACH = 2;

    void loadGraphics();

    /// The area may reach past the map. False when it holds nothing but deep ocean.
    bool paint(Image& pImage, const RectInt& pTiles);
    /// What the last painting was made from.
    const TerrainShapes& shapesPainted() const { return shapes; }

private:
    /// A pixel, counted from the map's corner and from its tile's.
    struct Spot {
        Vec2i pixel;
        Vec2i local;
        uint32_t variation;
    };

    Color32 texel(const TileType& pType, uint32_t pVariation, Vec2i pLocal) const;
    Color32 surface(const TileType& pType, const Spot& pSpot) const;
    Color32 edgePixel(const Spot& pSpot) const;
    Color32 bankOrSurf(const Spot& pSpot) const;
    Color32 relief(Vec2i pPixel) const;

    /// By the type's index.
    std::vector<std::vector<const Sprite*>> variations;
    TerrainShapes shapes;
};
