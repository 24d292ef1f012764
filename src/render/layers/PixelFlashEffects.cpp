/*
 * Each flashing tile carries its own countdown in `flash_state`, which is also the index into its
 * colour ramp. `flashPixel` raises it and queues the tile; every repaint paints one step and
 * lowers it, until it falls below zero and the tile leaves the queue.
 */
#include "render/layers/PixelFlashEffects.h"

#include "world/MapBox.h"

#include <algorithm>

PixelFlashEffects::PixelFlashEffects()
    : MapLayer(MapLayerOrder::Flash), ramps{{{Color::WHITE.withAlpha(0.5f), STEPS},
                                             {Color{1, 0.2f, 1}, STEPS},
                                             {Toolbox::makeColor("#3BCC55"), STEPS}}} {}

void PixelFlashEffects::flashPixel(WorldTile& pTile, int pStrength, ColorType pColorType) {
    colorTypes.resize(world().tilesList.size());
    // The newest flash decides the colour, even where an older, stronger one keeps its step.
    colorTypes[pTile.data.tile_id] = pColorType;
    // A full flash starts at 29, the last of the 30 steps.
    pTile.flash_state = std::max(pTile.flash_state, pStrength == FULL_FLASH ? STEPS - 1 : pStrength);
    pixels_to_update.add(pTile);
}

void PixelFlashEffects::UpdateDirty(float) {
    // Backwards: the last tile takes the place of one that leaves.
    for (int i = pixels_to_update.Count() - 1; i >= 0; --i) {
        WorldTile& tile = pixels_to_update[i];
        if (tile.flash_state < 0) {
            pixels_to_update.remove(tile);
            continue;
        }
        setPixel(tile, ramps[static_cast<size_t>(colorTypes[tile.data.tile_id])].colors[tile.flash_state]);
        --tile.flash_state;
    }
}
