// What a city builds next, and where.
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/buildings/components/WaterHelper.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityBuildOrder.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "render/sound/Sfx.h"
#include "world/DebugConfig.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/TileZone.h"

namespace {

constexpr int BUILDINGS_FOR_ROADS = 3;
constexpr int BUILDINGS_IN_A_FULL_ZONE = 5;
constexpr int PROGRESS_PER_BUILDING = 2;
constexpr int ALL_THE_WORK = 1000;

/// One stretch of land and one of water, and nothing else.
bool isPlainShore(const MapChunk& pChunk) {
    // std::minmax sorts the two types, so it does not matter which region comes first; the test
    // relies on Ground comparing lower than Water.
    if (pChunk.regions.size() != 2) return false;
    const auto [lower, higher] = std::minmax(pChunk.regions[0]->type, pChunk.regions[1]->type);
    return lower == TileLayerType::Ground && higher == TileLayerType::Water;
}

} // namespace

void City::buildTick() {
    if (!DebugConfig::isOn(DebugOption::SystemBuildTick) || units.empty()) return;

    if (race->buildRoads && countOf(buildings) >= BUILDINGS_FOR_ROADS) {
        makeRoadsBuildings(*ListExtensions::GetRandom(buildings));
    }
    if (Toolbox::randomBool()) upgradeRandomBuilding();
    // A fire holds up new buildings only; the roads and the upgrade above go on.
    if (tasks.fire > 0) return;

    // Takes up the first unfinished building if none is being tracked, so that the city never
    // begins a second site beside it.
    for (Building* building : buildings) {
        if (!_underConstructionBuilding && building->data.underConstruction) _underConstructionBuilding = building;
    }
    if (_underConstructionBuilding) return;

    const BuildingAsset* next = chooseNextBuilding();
    Building* begun = next ? tryToBuild(*next) : nullptr;
    if (!begun) return;
    if (Config::fastCities) {
        begun->updateBuild(ALL_THE_WORK);
        // The building is finished already. Left set, the pointer would make the next tick return
        // before it chose anything.
        _underConstructionBuilding = nullptr;
    }
    if (race->buildRoads) makeRoadsBuildings(*begun);
}

// The build order is a list of priorities: the first element that is wanted, affordable and, for
// docks, has a place is returned. One the city cannot afford is passed over, unless it waits for
// resources: then the search ends, so that later elements do not use up the stock it is saving.
const BuildingAsset* City::chooseNextBuilding() {
    _debug_nextPlannedBuilding = nullptr;
    for (const CityBuildOrderElement& element : CityBuildOrder::list()) {
        const BuildingAsset* candidate = element.templateFor(*race);
        if (!candidate) continue;
        // Set before the city is asked whether it wants the building, so after a search without
        // result it names the last candidate looked at, wanted or not.
        _debug_nextPlannedBuilding = candidate;
        if (!wants(element, *candidate)) continue;

        if (haveEnoughResourcesFor(candidate->cost)) {
            if (!candidate->docks || getDockTile(*candidate)) return candidate;
        } else if (element.waitForResources) {
            break;
        }
    }
    return nullptr;
}

bool City::wants(const CityBuildOrderElement& pElement, const BuildingAsset& pTemplate) const {
    // With checkFullVillage the element waits until no home is free.
    if (pElement.checkFullVillage && status.homesFree != 0) return false;
    // A limit of 0 means none. limitID counts this very template and limitType all buildings of
    // its kind, so a limitID of 1 can still leave room for other templates of that kind.
    if (pElement.limitID > 0 && countBuildingsID(pTemplate) >= pElement.limitID) return false;
    if (pElement.limitType > 0 && countBuildingsType(pTemplate.kind) >= pElement.limitType) return false;
    return status.population >= pElement.requiredPop && countOf(buildings) >= pElement.requiredBuildings;
}

Building* City::tryToBuild(const BuildingAsset& pTemplate) {
    ListExtensions::ShuffleOne(zones);
    WorldTile* site = pTemplate.docks ? getDockTile(pTemplate) : getBuildingSite(pTemplate);
    Building* building = site ? world().addBuilding(pTemplate, *site) : nullptr;
    // Nothing has been paid or recorded yet, so a failed attempt costs nothing and a later tick
    // can try again.
    if (!building) return nullptr;

    addBuilding(*building);
    _underConstructionBuilding = building;
    spendResourcesFor(pTemplate.cost);
    Sfx::play("constructing", building->currentPosition.x, building->currentPosition.y);
    addProgress(PROGRESS_PER_BUILDING);
    return building;
}

/// In the last zone that has room, which is mostly one of the newest: so a city spreads outward.
WorldTile* City::getBuildingSite(const BuildingAsset& pTemplate) {
    for (auto zone = zones.rbegin(); zone != zones.rend(); ++zone) {
        if (countOf((*zone)->buildings) >= BUILDINGS_IN_A_FULL_ZONE) continue;
        ListExtensions::ShuffleOne((*zone)->tiles);
        for (WorldTile* tile : (*zone)->tiles) {
            // The tile's own test comes first, so the world is asked only about tiles that pass
            // it.
            if (tile->canBuildOn(pTemplate) && world().canBuildFrom(*tile, pTemplate, this)) return tile;
        }
    }
    return nullptr;
}

WorldTile* City::getDockTile(const BuildingAsset& pDocks) {
    // One dock a body of water: the fit test turns down the water where the city has one.
    WaterHelper::clear();
    // WaterHelper's marks are shared by all callers, hence the clearing above: without it, water
    // marked for another city's docks would be turned down here too.
    if (haveBuildingType(BuildingType::Docks)) {
        for (const Building* docks : buildingsOfType(BuildingType::Docks)) {
            for (const WorldTile* tile : docks->tiles) WaterHelper::addIsland(*tile);
        }
    }
    for (TileZone* zone : zones) {
        if (!isPlainShore(*zone->centerTile->chunk)) continue;
        ListExtensions::ShuffleOne(zone->tiles);
        // Only one tile is tried in each zone, so null does not prove that there is no place for
        // docks; a later call may come upon another tile.
        if (world().canBuildFrom(*zone->tiles[0], pDocks, this)) return zone->tiles[0];
    }
    return nullptr;
}

void City::upgradeRandomBuilding() {
    ListExtensions::ShuffleOne(buildings);
    const auto found = std::find_if(buildings.begin(), buildings.end(),
                                    [](const Building* pBuilding) { return pBuilding->canBeUpgraded(); });
    if (found == buildings.end()) return;

    Building& building = **found;
    // Relies on canBeUpgraded having held for this building, as upgradeTemplate is used without a
    // test of its own.
    const ConstructionCost& cost = building.stats->upgradeTemplate->cost;
    // Only the building found is considered. If it costs too much, the upgrade is left for another
    // tick and no cheaper one is sought.
    if (!haveEnoughResourcesFor(cost)) return;
    // Paid even if there then turns out to be no room.
    spendResourcesFor(cost);
    building.upgradeBulding();
}

void City::produceBoat() {
    Building* harbour = getBuildingType(BuildingType::Docks, true, true);
    // Each step gives null when the one before found nothing, so a city without usable docks
    // simply gets no boat.
    Docks* docks = harbour ? harbour->getComponent<Docks>() : nullptr;
    Actor* boat = docks ? docks->buildBoatFromHere(*this) : nullptr;
    if (!boat) return;
    boat->setKingdom(kingdom);
    if (Boat* component = boat->getComponent<Boat>()) component->updateTexture();
    boat->setCity(this, false);
}
