#include "render/layers/BurnedTilesLayer.h"

#include "world/tiles/WorldTile.h"

namespace {

constexpr Color BURN_COLOR{0.06f, 0.04f, 0.04f, 0.5f};

} // namespace

BurnedTilesLayer::BurnedTilesLayer() : MapLayer(MapLayerOrder::Burned), ramp(BURN_COLOR, TileType::BURNED_STAGES) {}

void BurnedTilesLayer::UpdateDirty(float) {
    for (const WorldTile* tile : pixels_to_update) {
        setPixel(*tile, tile->burned_stages > 0 ? ramp.colors[tile->burned_stages - 1] : Toolbox::clear);
    }
    pixels_to_update.clear();
}
