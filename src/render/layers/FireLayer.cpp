#include "render/layers/FireLayer.h"

#include "world/MapBox.h"
#include "world/processes/WorldBehaviours.h"
#include "world/tiles/WorldTile.h"

#include <algorithm>

namespace {

constexpr Color FIRE_COLOR{1, 0.36f, 0.05f};

} // namespace

FireLayer::FireLayer() : MapLayer(MapLayerOrder::Fire), ramp(FIRE_COLOR, TileType::FIRE_STAGES) {
    std::reverse(ramp.colors.begin(), ramp.colors.end());
}

// Tiles queued while the layer is off keep their old pixels, unseen, until the pass in which it comes back on.
void FireLayer::update(float pElapsed) {
    setRendererEnabled(!world().behaviours->burning().empty());
    MapLayer::update(pElapsed);
}

void FireLayer::UpdateDirty(float) {
    for (const WorldTile* tile : pixels_to_update) {
        setPixel(*tile, tile->data.fire ? ramp.colors[tile->data.fire_stage] : Toolbox::clear);
    }
    pixels_to_update.clear();
}
