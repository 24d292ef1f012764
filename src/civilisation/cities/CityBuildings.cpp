// The buildings that a city has.
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

void City::addBuilding(Building& pBuilding) {
    pBuilding.setCity(this);
    buildings.push_back(&pBuilding);
    setBuildingDictType(pBuilding, true);
    cityStatusDirty = true;
}

void City::setBuildingDictType(Building& pBuilding, bool pAdd) {
    // The list is chosen by the template that the building has now. To change its type, take it
    // out before the template changes and add it again afterwards.
    std::vector<Building*>& list = buildings_dict_type[static_cast<size_t>(pBuilding.stats->kind)];
    if (!pAdd) {
        removeFirst(list, &pBuilding);
    } else if (!listContains(list, &pBuilding)) {
        // Adding a building twice leaves one entry, so the counts by type stay right.
        list.push_back(&pBuilding);
    }
}

void City::destroyBuilding(Building& pBuilding) {
    cityStatusDirty = true;
    removeFirst(buildings, &pBuilding);
    // From every list, since an upgrade may have changed its type.
    for (std::vector<Building*>& list : buildings_dict_type) removeFirst(list, &pBuilding);

    for (Actor* unit : units) {
        if (unit->insideBuilding == &pBuilding) unit->exitHouse();
    }
    if (_underConstructionBuilding == &pBuilding) _underConstructionBuilding = nullptr;

    // Tested once the building is out of every list. It returns before shrinkZones because
    // destroyCity has already emptied the zones.
    if (buildings.empty()) return world().destroyCity(*this);
    shrinkZones();
}

const std::vector<Building*>& City::buildingsOfType(BuildingType pType) const {
    return buildings_dict_type[static_cast<size_t>(pType)];
}

int City::countBuildingsID(const BuildingAsset& pTemplate) const {
    int count = 0;
    // Templates are compared by address, so another template of the same type does not count.
    for (const Building* building : buildings) count += building->stats == &pTemplate;
    return count;
}

bool City::haveBuildingType(BuildingType pType, bool pOnlyFinished) const {
    return getBuildingType(pType, pOnlyFinished) != nullptr;
}

Building* City::getBuildingType(BuildingType pType, bool pOnlyFinished, bool pRandom) const {
    const std::vector<Building*>& list = buildingsOfType(pType);
    if (list.empty()) return nullptr;
    Building* building = pRandom ? ListExtensions::GetRandom(list) : list.front();
    // The pick is made before this test: with an unfinished house first and a finished one second,
    // the default call gives nullptr.
    return pOnlyFinished && building->data.underConstruction ? nullptr : building;
}

Building* City::getBuildingToBuild() {
    const Building* site = _underConstructionBuilding.get();
    // A finished or dead site is forgotten here, when somebody next asks, so the result is either
    // a living site or nothing.
    if (site && (!site->data.underConstruction || !site->isAlive())) _underConstructionBuilding = nullptr;
    return _underConstructionBuilding.get();
}
