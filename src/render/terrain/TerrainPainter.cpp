#include "render/terrain/TerrainPainter.h"

#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

uint32_t scatter(Vec2i pCell) {
    return Random(static_cast<uint64_t>(pCell.x) * 0x9E3779B97F4A7C15ULL ^
                  static_cast<uint64_t>(pCell.y) * 0xC2B2AE3D27D4EB4FULL)
        .bits();
}

/// What hangs into the cell below a tile of land: a bank above water or a pit, and otherwise nothing.
const TileType* cliffBelow(const WorldTile& pTile) {
    if (!pTile.Type().ground || pTile.Type().canBeFilled) return nullptr;
    if (!pTile.tile_down) return TileTypeShortcut::border_water;
    const TileType& below = pTile.tile_down->Type();
    if (below.canBeFilled) return TileTypeShortcut::border_pit;
    return below.liquid ? TileTypeShortcut::border_water : nullptr;
}

Color32 over(Color32 pTop, Color32 pBottom) {
    if (pTop.a == 255) return pTop;
    const auto mix = [&](int pAbove, int pBelow) {
        return static_cast<uint8_t>(pBelow + (pAbove - pBelow) * pTop.a / 255);
    };
    return {mix(pTop.r, pBottom.r), mix(pTop.g, pBottom.g), mix(pTop.b, pBottom.b), 255};
}

} // namespace

TerrainPainter::TerrainPainter() : variations(TileType::list_gameplay.size()) {
    for (const TileType* type : TileType::list_gameplay) {
        layers.resize(std::max(countOf(layers), type->z + 1));
        if (type == TileTypeShortcut::deep_ocean) continue;
        for (int i = 0; i < type->variations; ++i) {
            const std::string& name = type->tileName.empty() ? type->name : type->tileName;
            variations[type->index].push_back(Resources::sprite(fmt::format("tilemap/tiles/{}_{}", name, i)));
        }
    }
}

bool TerrainPainter::paint(Image& pImage, const RectInt& pTiles) {
    gatherStamps(pTiles);
    if (std::all_of(layers.begin(), layers.end(), [](const auto& pLayer) { return pLayer.empty(); })) return false;

    pImage.width = pTiles.width * PIXELS_PER_TILE;
    pImage.height = pTiles.height * PIXELS_PER_TILE;
    pImage.pixels.assign(static_cast<size_t>(pImage.width) * pImage.height, TileTypeShortcut::deep_ocean->color);
    for (const auto& layer : layers) {
        for (const Stamp& stamp : layer) press(pImage, stamp, pTiles.position());
    }
    return true;
}

void TerrainPainter::gatherStamps(const RectInt& pTiles) {
    for (auto& layer : layers) layer.clear();
    // From the top down, so that within a layer what is nearer covers what is further.
    for (int y = pTiles.top() + REACH - 1; y >= pTiles.y - REACH; --y) {
        for (int x = pTiles.x - REACH; x < pTiles.right() + REACH; ++x) {
            const WorldTile* tile = world().GetTile(x, y);
            if (!tile || &tile->Type() == TileTypeShortcut::deep_ocean) continue;
            layers[tile->Type().z].push_back({&tile->Type(), {x, y}});
            if (const TileType* cliff = cliffBelow(*tile)) layers[cliff->z].push_back({cliff, {x, y - 1}});
        }
    }
}

/// A graphic larger than its cell overlaps the cells around it evenly.
void TerrainPainter::press(Image& pImage, const Stamp& pStamp, Vec2i pCorner) const {
    const auto& choices = variations[pStamp.type->index];
    const Sprite* sprite = choices[scatter(pStamp.cell) % choices.size()];
    if (!sprite) return;

    const Vec2i size = sprite->area.size();
    const Vec2i origin = (pStamp.cell - pCorner) * PIXELS_PER_TILE - (size - PIXELS_PER_TILE) / 2;
    const Vec2i low = glm::max(-origin, 0);
    const Vec2i high = glm::min(size, Vec2i(pImage.width, pImage.height) - origin);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            Color32& pixel = pImage.at(origin.x + x, origin.y + y);
            pixel = over(sprite->pixel(x, y), pixel);
        }
    }
}
