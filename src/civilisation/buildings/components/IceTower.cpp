/*
 * Each time the countdown fires, picks a random tile on the tower's own island and freezes it if
 * it is near enough.
 */
#include "civilisation/buildings/components/IceTower.h"

#include "civilisation/buildings/Building.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/MapRegion.h"
#include "world/regions/TileIsland.h"

namespace {

constexpr float FREEZE_SECONDS = 0.3f;
constexpr float REACH = 50;

} // namespace

void IceTower::update(float pElapsed) {
    if (countdownFires(freezeTimer, pElapsed, FREEZE_SECONDS)) freezeRandomTile();
}

void IceTower::freezeRandomTile() {
    const TileIsland* island = building.currentTile->island();
    if (!island) return;
    // Region first, then tile, so a tile in a small region is picked more often than one in a
    // large region.
    const MapRegion& region = *ListExtensions::GetRandom(island->regions);
    WorldTile& tile = *ListExtensions::GetRandom(region.tiles);
    // A tile out of reach is not drawn again; that turn passes without frost.
    if (Toolbox::DistTile(*building.currentTile, tile) > REACH) return;
    // Twice: some ground freezes in two stages.
    world().freezeTile(tile);
    world().freezeTile(tile);
}
