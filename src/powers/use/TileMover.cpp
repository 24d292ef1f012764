/*
 * Stirs the land in a disc by copying tile types onto random neighbours. It works in two passes
 * over `newTiles`: the first chooses the copies and the second paints them, so a type painted in
 * this use is not carried further by it.
 */
#include "powers/use/TileMover.h"

#include "assets/TerraformOptions.h"
#include "render/layers/PixelFlashEffects.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/processes/LavaLayer.h"
#include "world/tiles/TileType.h"
#include "world/tiles/WorldTile.h"

#include <array>

namespace {

constexpr int FLASH_VALUE = 10;

/// The map edge leaves some tiles fewer than four.
WorldTile* randomNeighbour(const WorldTile& pTile) {
    std::array<WorldTile*, 4> found{};
    int count = 0;
    for (WorldTile* neighbour : {pTile.tile_left, pTile.tile_right, pTile.tile_down, pTile.tile_up}) {
        if (neighbour) found[count++] = neighbour;
    }
    // Found neighbours are packed at the front of the array, so an index below `count` is not
    // null.
    return count == 0 ? nullptr : found[Toolbox::randomInt(0, count)];
}

/// A tile at the centre always moves, and one on the rim never does; at radius 0 the centre is all there is.
bool staysPut(float pDistance, int pRad) {
    // At radius 4, a tile at distance 1 stays with a chance of 1 in 4 and one at distance 3 with 3
    // in 4. The test for a radius above 0 also prevents a division by zero.
    return pRad > 0 && Toolbox::sharedRandom.value() < pDistance / static_cast<float>(pRad);
}

} // namespace

void TileMover::moveTiles(WorldTile& pCenter, int pRad) {
    newTiles.clear();
    chooseSwitches(pCenter, pRad);
    applySwitches();
}

void TileMover::chooseSwitches(WorldTile& pCenter, int pRad) {
    for (int x = -pRad; x <= pRad; ++x) {
        for (int y = -pRad; y <= pRad; ++y) {
            WorldTile* tile = world().GetTile(pCenter.x + x, pCenter.y + y);
            if (!tile) continue;
            const float distance = Toolbox::DistVec2(tile->pos(), pCenter.pos());
            // Cuts the square down to a disc: at radius 4 the offset (3, 3) is about 4.24 away and
            // is skipped.
            if (distance > static_cast<float>(pRad)) continue;
            world().flashEffects->flashPixel(*tile, FLASH_VALUE);
            if (staysPut(distance, pRad)) continue;
            WorldTile* neighbour = randomNeighbour(*tile);
            if (!neighbour) continue;
            // Greens and water are stripped from the target at once, during the choosing, not when
            // it is painted.
            if (neighbour->Type().grass) world().removeGreens(*neighbour);
            if (neighbour->Type().liquid) world().removeWater(*neighbour);
            // Two tiles may choose the same neighbour. Both entries are kept and painted in order,
            // so the later one wins.
            newTiles.push_back({neighbour, &tile->Type()});
        }
    }
}

void TileMover::applySwitches() {
    for (const TileSwitch& change : newTiles) {
        world().terraformTile2(*change.tile, *change.newType, *TerraformPreset::destroy_no_flash);
        // Painting alone does not enter the tile in the lava layer, so lava is registered here.
        if (change.tile->Type().lava) world().lavaLayer->loadLavaTile(*change.tile);
    }
    newTiles.clear();
}
