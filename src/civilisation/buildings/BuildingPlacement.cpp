// Where a building fits, and how it enters and leaves the world.
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/WaterHelper.h"
#include "civilisation/cities/City.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

#include <algorithm>
#include <cassert>

namespace {

/// What the tiles under a dock add up to: it stands in good water alone, right by the land.
struct DockSite {
    // Gathers the facts of one footprint tile. One tile of good water and one with ground beside
    // it are enough, but a single tile on ground spoils the site. The verdict of isGood therefore
    // counts only after the whole footprint has been added.
    void add(const WorldTile& pTile) {
        const auto isGround = [](const WorldTile* pEach) { return pEach->Type().ground; };
        goodWater |= WaterHelper::goodForNewDock(pTile);
        onGround |= isGround(&pTile);
        byTheShore |= std::any_of(pTile.neighbours.begin(), pTile.neighbours.end(), isGround);
    }
    bool isGood() const { return goodWater && !onGround && byTheShore; }

    bool goodWater = false;
    bool onGround = false;
    bool byTheShore = false;
};

// Without a city, or with one that has no tile yet, no tile is refused here.
bool suitsCity(const WorldTile& pTile, const BuildingAsset& pTemplate, const City* pCity) {
    if (!pCity || !pCity->getTile()) return true;
    // Docks stand in water, so they cannot be asked to share the island of the city. They must
    // still lie in a zone of the city, as the next line asks of all.
    if (!pTemplate.docks && !pTile.isSameIsland(*pCity->getTile())) return false;
    return pTile.zone->city == pCity && (!pTemplate.onlyBuildTiles || pTile.Type().canBuildOn);
}

bool suitsTemplate(const WorldTile& pTile, const BuildingAsset& pTemplate) {
    if (!pTemplate.allowsTile(pTile.Type())) return false;
    if (pTemplate.fauna && !pTile.canGrow()) return false;
    if (pTemplate.destroyOnWater && pTile.Type().water) return false;
    // A tree does not displace a standing building, but a ruin does not stop it at this point.
    if (pTemplate.resourceType == ResourceType::Tree && pTile.building && !pTile.building->isRuin()) return false;
    return pTile.canBuildOn(pTemplate);
}

/// The edge of the map is in the way too.
bool isBuildingNearby(const WorldTile* pTile) {
    if (!pTile) return true;
    return pTile->building && !pTile->building->isRuin() && !pTile->building->stats->ignoredByCities;
}

/// One tile to either side of the footprint, and two below and above it.
bool keepsClear(const WorldTile& pTile, const BuildingFundament& pFootprint, int pColumn, int pRow) {
    if (pColumn == 0 || pColumn == pFootprint.width() - 1) {
        if (isBuildingNearby(pColumn == 0 ? pTile.tile_left : pTile.tile_right)) return false;
    }
    // The order matters: a missing neighbour counts as a building and ends the test, so the second
    // step down never goes through null. The same holds for the upward test below.
    if (pRow == 0) return !isBuildingNearby(pTile.tile_down) && !isBuildingNearby(pTile.tile_down->tile_down);
    // Rows between the bottom and the top have only their sides to check.
    if (pRow < pFootprint.height() - 1) return true;
    return !isBuildingNearby(pTile.tile_up) && !isBuildingNearby(pTile.tile_up->tile_up);
}

} // namespace

// Columns and rows count from the lower left corner of the footprint. With the main tile at (10,
// 5), left 1 and bottom 0, column 0 and row 2 give (9, 7). The result can be null beyond the edge
// of the map.
WorldTile* MapBox::getFootprintTile(const WorldTile& pMain, const BuildingFundament& pFootprint, int pColumn,
                                    int pRow) {
    return GetTile(pMain.x - pFootprint.left + pColumn, pMain.y - pFootprint.bottom + pRow);
}

// Every tile of the footprint must pass, and the first that fails ends the search. The dock
// conditions are different: they concern the footprint as a whole, so they are judged after the
// loops.
bool MapBox::canBuildFrom(WorldTile& pTile, const BuildingAsset& pTemplate, const City* pCity) {
    const BuildingFundament& footprint = pTemplate.fundament;
    DockSite dockSite;
    for (int column = 0; column < footprint.width(); ++column) {
        for (int row = 0; row < footprint.height(); ++row) {
            const WorldTile* tile = getFootprintTile(pTile, footprint, column, row);
            // The null test comes first, because the other two take the tile by reference.
            if (!tile || !suitsCity(*tile, pTemplate, pCity) || !suitsTemplate(*tile, pTemplate)) return false;
            if (pTemplate.checkForTopBuilding && !keepsClear(*tile, footprint, column, row)) return false;
            if (pTemplate.docks) dockSite.add(*tile);
        }
    }
    return !pTemplate.docks || dockSite.isGood();
}

// Returns null only when the check was asked for and failed; without it the building is placed
// wherever pTile is. The list owns the building, and the caller gets a plain pointer to it.
Building* MapBox::addBuilding(const BuildingAsset& pTemplate, WorldTile& pTile, const BuildingData* pData,
                              bool pCheckForBuild, bool pSfx) {
    if (pCheckForBuild && !canBuildFrom(pTile, pTemplate)) return nullptr;

    Building& building = *buildingsList.emplace_back(std::make_unique<Building>());
    building.setBuilding(pTile, pTemplate, pData);
    if (pSfx) Sfx::play(pTemplate.sfx);
    // In a fast world the building stands at full height from the start.
    if (Building::isTooFastForTweens()) building.finishScaleTween();
    return &building;
}

// The binary search needs buildingsList sorted by rising serial. New buildings go to the end, so
// their serials must keep growing, and removal must keep the order of the rest, which erase does.
void MapBox::removeBuilding(Building& pBuilding) {
    const auto place = std::lower_bound(buildingsList.begin(), buildingsList.end(), pBuilding.serial,
                                        [](const auto& pEach, uint64_t pSerial) { return pEach->serial < pSerial; });
    assert(place != buildingsList.end() && place->get() == &pBuilding);
    pBuilding.setKingdom(nullptr);
    pBuilding.markComponentsDestroyed();
    // Ownership is handed on before the entry is erased. Erasing it while it still owned the
    // building would destroy the building right here, perhaps in the middle of its own code.
    destroyLater(std::move(*place));
    buildingsList.erase(place);
}
