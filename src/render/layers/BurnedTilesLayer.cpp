/*
 * Repaints the tiles queued as dirty in a shade picked by their remaining burn stage, and hides
 * the layer while nothing is burned.
 */
#include "render/layers/BurnedTilesLayer.h"

#include "world/MapBox.h"
#include "world/processes/WorldBehaviours.h"
#include "world/tiles/WorldTile.h"

namespace {

constexpr Color BURN_COLOR{0.06f, 0.04f, 0.04f, 0.5f};

} // namespace

BurnedTilesLayer::BurnedTilesLayer() : MapLayer(MapLayerOrder::Burned), ramp(BURN_COLOR, TileType::BURNED_STAGES) {}

void BurnedTilesLayer::update(float pElapsed) {
    setRendererEnabled(!world().behaviours->burned().empty());
    MapLayer::update(pElapsed);
}

void BurnedTilesLayer::UpdateDirty(float) {
    for (const WorldTile* tile : pixels_to_update) {
        // Stages count from 1 and the ramp from 0, so stage 1 is already transparent.
        setPixel(*tile, tile->burned_stages > 0 ? ramp.colors[tile->burned_stages - 1] : Toolbox::clear);
    }
    pixels_to_update.clear();
}
