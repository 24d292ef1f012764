/*
 * Collects water bodies in one shared list and judges dock tiles against it; call clear, then
 * addIsland for the existing docks, before asking goodForNewDock.
 */
#include "civilisation/buildings/components/WaterHelper.h"

#include "world/Globals.h"
#include "world/ListExtensions.h"
#include "world/regions/MapRegion.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/WorldTile.h"

namespace WaterHelper {

std::vector<const TileIsland*> water;

void clear() {
    water.clear();
}

void addIsland(const WorldTile& pTile) {
    const TileIsland* island = pTile.island();
    if (island && pTile.region->type == TileLayerType::Water) water.push_back(island);
}

bool goodForNewDock(const WorldTile& pTile) {
    if (!pTile.Type().water) return false;
    const TileIsland* island = pTile.island();
    // Bodies are compared by pointer, so the list must not outlast the islands.
    return island && island->getTileCount() >= Globals::ISLAND_TILES_FOR_DOCKS && !listContains(water, island);
}

} // namespace WaterHelper
