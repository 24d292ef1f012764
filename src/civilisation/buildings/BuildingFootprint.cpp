// The tiles that a building stands on, and the zones in which it is filed.
#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

void Building::fillTiles() {
    // Its own ground is let go first, or `setBuildingTile` would take the building for a stranger
    // on its tiles and remove it.
    clearTiles();
    const BuildingFundament& footprint = stats->fundament;
    tiles.reserve(static_cast<size_t>(footprint.width()) * footprint.height());
    for (int column = 0; column < footprint.width(); ++column) {
        for (int row = 0; row < footprint.height(); ++row) {
            // Places that have no tile are skipped, so a footprint of 3 by 2 may give fewer than 6
            // tiles.
            if (WorldTile* tile = world().getFootprintTile(*currentTile, footprint, column, row)) {
                setBuildingTile(*tile, column, row);
            }
        }
    }
}

void Building::setBuildingTile(WorldTile& pTile, int pColumn, int pRow) {
    if (pTile.building) {
        // A building on its way out has given up its ground, and leaves it to whatever has been built there since.
        if (onRemove) return;
        // This makes the other building give up all its tiles at once, though it still has to
        // shrink away.
        pTile.building->startRemove(false);
    }
    world().setTileDirty(pTile);
    pTile.building = this;
    pTile.buildingX = pColumn;
    pTile.buildingY = pRow;
    tiles.push_back(&pTile);
    // Several tiles often share a zone, and the building is filed there once. Zones held from an
    // earlier footprint stay in the list.
    if (!listContains(zones, pTile.zone)) {
        zones.push_back(pTile.zone);
        pTile.zone->addBuilding(*this);
    }
    if (stats->transformTilesToType) {
        world().terraformTile2(pTile, *stats->transformTilesToType, *TerraformPreset::nothing);
    }
}

// The zones are kept: `startRemove` clears the tiles while the building is still shrinking, and it
// leaves its zones when that is done.
void Building::clearTiles() {
    for (WorldTile* tile : tiles) {
        // Whatever has been built there since keeps its ground.
        if (tile->building != this) continue;
        tile->building = nullptr;
        world().setTileDirty(*tile);
    }
    tiles.clear();
}

bool Building::checkTilesForUpgrade(const BuildingAsset& pNext) const {
    const auto givesWay = [this](const Building* pOther) {
        // Both values must be lower. Against priority 3 and level 2, a building of priority 2 and
        // level 2 stays and blocks the upgrade.
        return !pOther || pOther == this ||
               (pOther->stats->priority < stats->priority && pOther->stats->upgradeLevel < stats->upgradeLevel);
    };
    for (int column = 0; column < pNext.fundament.width(); ++column) {
        for (int row = 0; row < pNext.fundament.height(); ++row) {
            const WorldTile* tile = world().getFootprintTile(*currentTile, pNext.fundament, column, row);
            // Unlike `fillTiles`, which skips a missing tile, an upgrade needs the whole
            // footprint, on ground of the building's own city.
            if (!tile || !tile->Type().canBuildOn || tile->zone->city != city) return false;
            if (!givesWay(tile->building)) return false;
        }
    }
    return true;
}

// The counterpart of `clearZoneBuilding`: `kill` and `makeAbandoned` take the building out, change
// `alive`, and file it again.
void Building::fileInZones() {
    for (TileZone* zone : zones) zone->addBuilding(*this);
}

void Building::clearZoneBuilding() {
    for (TileZone* zone : zones) zone->removeBuilding(*this);
}

void Building::clearZones() {
    // Must come before the list is emptied, or the zones would go on holding the building. After
    // this, `fileInZones` does nothing until `fillTiles` finds zones again.
    clearZoneBuilding();
    zones.clear();
}
