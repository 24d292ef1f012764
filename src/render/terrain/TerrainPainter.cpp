/*
 * Builds the picture of a rectangle of tiles pixel by pixel, from a sprite's texel, the wide
 * terrain light over it and, where types meet, an edge shading on top. loadGraphics has to run
 * first, because texel indexes the lists it fills. paint then lets shapes trace the area, and the
 * later steps ask shapes which type owns a pixel. Tiles surrounded by their own type skip the edge
 * work; the others go through edgePixel, which chooses between bankOrSurf and relief.
 */
#include "render/terrain/TerrainPainter.h"

#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "render/terrain/TerrainLight.h"
#include "world/tiles/TileTypeShortcut.h"

#include <fmt/format.h>

namespace {

constexpr int PIXELS_PER_TILE = TerrainShapes::PIXELS_PER_TILE;
constexpr Vec2i UP{0, 1};
constexpr Vec2i RIGHT{1, 0};

constexpr Color32 SURF{255, 255, 255, 120};
/// Under the edge of any higher ground.
constexpr Color32 LIP_SHADOW{40, 30, 20, 40};
constexpr Color32 ROCK_SHADOW{20, 20, 45, 80};
constexpr Color32 CREST_LIGHT{255, 250, 235, 60};
constexpr Color32 LAVA_CRUST{60, 10, 5, 140};
/// From the foot of a cliff upward.
constexpr Color32 CLIFF_FACE[] = {{14, 16, 34, 150}, {14, 16, 34, 110}, {14, 16, 34, 70}};

bool isBank(const TileType& pType) {
    return pType.ground && !pType.canBeFilled;
}

// The result is opaque, except that a fully clear top hands back the bottom untouched. The mix is
// done in int, so a darker top can subtract: 255 at alpha 120 over 55 gives 55 + 94 = 149.
Color32 over(Color32 pTop, Color32 pBottom) {
    if (pTop.a == 0) return pBottom;
    const auto mix = [&](int pAbove, int pBelow) {
        return static_cast<uint8_t>(pBelow + (pAbove - pBelow) * pTop.a / 255);
    };
    return {mix(pTop.r, pBottom.r), mix(pTop.g, pBottom.g), mix(pTop.b, pBottom.b), 255};
}

} // namespace

void TerrainPainter::loadGraphics() {
    variations.assign(TileType::list_gameplay.size(), {});
    for (const TileType* type : TileType::list_gameplay) {
        // Left without sprites, so that texel gives the type's flat colour.
        if (type == TileTypeShortcut::deep_ocean) continue;
        const std::string& name = type->tileName.empty() ? type->name : type->tileName;
        for (int i = 0; i < type->variations; ++i) {
            const Sprite* sprite = Resources::sprite(fmt::format("tilemap/tiles/{}_{}", name, i));
            // A missing sprite is skipped, so a list can be shorter than the type's variations.
            if (sprite) variations[type->index].push_back(sprite);
        }
    }
}

bool TerrainPainter::paint(Image& pImage, const RectInt& pTiles) {
    shapes.trace(pTiles);
    const Vec2i size = pTiles.size() * PIXELS_PER_TILE;
    // An image of the right size is reused, since every pixel is written below.
    if (Vec2i(pImage.width, pImage.height) != size) pImage = Image(size.x, size.y);

    bool showsAnything = false;
    for (Vec2i tile = pTiles.position(); tile.y < pTiles.top(); ++tile.y) {
        for (tile.x = pTiles.x; tile.x < pTiles.right(); ++tile.x) {
            const TileType* plain = shapes.plainType(tile);
            // A tile with mixed neighbours has no plain type and counts as well, so deep ocean
            // with a shore just outside the area still yields true.
            showsAnything |= plain != TileTypeShortcut::deep_ocean;
            const uint32_t variation = TerrainShapes::scatter(tile);
            const Vec2i corner = (tile - pTiles.position()) * PIXELS_PER_TILE;
            for (int i = 0; i < PIXELS_PER_TILE * PIXELS_PER_TILE; ++i) {
                const Vec2i local{i % PIXELS_PER_TILE, i / PIXELS_PER_TILE};
                const Spot spot{tile * PIXELS_PER_TILE + local, local, variation};
                pImage.at(corner.x + local.x, corner.y + local.y) = plain ? surface(*plain, spot) : edgePixel(spot);
            }
        }
    }
    return showsAnything;
}

Color32 TerrainPainter::texel(const TileType& pType, uint32_t pVariation, Vec2i pLocal) const {
    const auto& choices = variations[pType.index];
    if (choices.empty()) return pType.color;
    // The remainder is taken by the sprites actually loaded: with three of them, variation 7 picks
    // number 1.
    return choices[pVariation % static_cast<uint32_t>(choices.size())]->pixel(pLocal.x, pLocal.y);
}

Color32 TerrainPainter::surface(const TileType& pType, const Spot& pSpot) const {
    return over(terrainLight(pType, pSpot.pixel), texel(pType, pSpot.variation, pSpot.local));
}

Color32 TerrainPainter::edgePixel(const Spot& pSpot) const {
    // Asked per pixel and not per tile, as fraying and rounding may have given this one to a
    // neighbour.
    const TileType& type = shapes.at(pSpot.pixel);
    // Ice is water that is walked on like land: it takes no bank of its own, and hangs one into open water.
    const bool isOpenWater = type.water && type.liquid;
    const Color32 shading = isOpenWater || type.canBeFilled ? bankOrSurf(pSpot) : relief(pSpot.pixel);
    return over(shading, surface(type, pSpot));
}

/// A bank hangs from the land into the water or pit below it. The other shores only have surf.
Color32 TerrainPainter::bankOrSurf(const Spot& pSpot) const {
    const auto isLand = [&](Vec2i pOffset) { return isBank(shapes.at(pSpot.pixel + pOffset)); };
    const bool isPit = shapes.at(pSpot.pixel).canBeFilled;
    Color32 color{};
    if (isLand(-UP) || isLand(RIGHT) || isLand(-RIGHT)) color = isPit ? ROCK_SHADOW : SURF;

    const TileType& bank = isPit ? *TileTypeShortcut::border_pit : *TileTypeShortcut::border_water;
    // The nearest land above decides. Right below it the bank's last row is used, and a full tile
    // down its row 0.
    for (int depth = 1; depth <= PIXELS_PER_TILE; ++depth) {
        if (!isLand(UP * depth)) continue;
        const Color32 hanging = texel(bank, pSpot.variation, {pSpot.local.x, PIXELS_PER_TILE - depth});
        // The stronger of the two wins: a bank pixel of alpha 100 loses to surf at 120, but covers
        // a pit's shadow at 80.
        return hanging.a > color.a ? hanging : color;
    }
    return color;
}

/// The light comes from the top of the screen.
Color32 TerrainPainter::relief(Vec2i pPixel) const {
    const TileType& type = shapes.at(pPixel);
    const TileType& above = shapes.at(pPixel + UP);
    if (type.rocks) {
        for (int height = 0; height < static_cast<int>(std::size(CLIFF_FACE)); ++height) {
            // Looks one, two, then three pixels down, so the foot gets the darkest tone. Coming
            // before the crest, it leaves a ledge of up to three pixels all face.
            if (shapes.at(pPixel - UP * (height + 1)).z < type.z) return CLIFF_FACE[height];
        }
        if (above.z < type.z) return CREST_LIGHT;
    }
    if (type.lava) return {};
    for (const Vec2i side : {UP, -UP, RIGHT, -RIGHT}) {
        if (shapes.at(pPixel + side).lava) return LAVA_CRUST;
    }
    const TileType& further = shapes.at(pPixel + UP * 2);
    // Higher rock shades two pixels, other higher ground only one. Rock is tested first, or its
    // nearest pixel would get the fainter lip shadow.
    if ((above.rocks && above.z > type.z) || (further.rocks && further.z > type.z)) return ROCK_SHADOW;
    return above.z > type.z ? LIP_SHADOW : Color32{};
}
