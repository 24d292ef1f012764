// How cities come into the world, and how they leave it.
#include "assets/AssetManager.h"
#include "civilisation/WorldLog.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "persistence/Achievements.h"
#include "render/labels/MapNamesManager.h"
#include "render/labels/MapText.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float LEAST_CITY_DISTANCE = 25;
/// A wanderer joins a hamlet in any case, a village if it has a free home, and a town never.
constexpr int LARGEST_HAMLET = 5;
constexpr int LARGEST_VILLAGE = 40;

bool hasCityOf(RaceID pRace) {
    const auto& cities = world().citiesList;
    return std::any_of(cities.begin(), cities.end(), [&](const auto& pCity) { return pCity->race->raceID == pRace; });
}

bool takesWanderers(const City& pCity) {
    const int people = pCity.getPopulationUnits();
    // 5 people pass without a free home, 6 need one, and 41 fail even with homes to spare.
    return people <= LARGEST_HAMLET || (people <= LARGEST_VILLAGE && pCity.status.homesFree > 0);
}

} // namespace

bool MapBox::goodForCity(const TileZone& pZone) const {
    const auto isTaken = [](const TileZone* pNext) { return pNext->city != nullptr; };
    const auto isTooNear = [&](const auto& pCity) {
        // Measured from the other city's centre to the middle of this zone; a distance of exactly
        // 25 is far enough.
        return Toolbox::DistVec3(pCity->cityCenter, pZone.centerTile->posV3()) < LEAST_CITY_DISTANCE;
    };
    return pZone.canPlaceCityHere() && std::none_of(pZone.neighboursAll.begin(), pZone.neighboursAll.end(), isTaken) &&
           std::none_of(citiesList.begin(), citiesList.end(), isTooNear);
}

City* MapBox::buildNewCity(TileZone& pZone, const CityData* pData, const Race& pRace, bool pLoad, Kingdom* pKingdom) {
    // A city with data skips the check of the land and needs only a race. pLoad requires pData,
    // which is read below.
    if (pData ? pData->race.empty() : !goodForCity(pZone)) return nullptr;

    MapNamesManager::setDirty();
    // The list holds pointers, so this reference and the links that others keep to the city
    // survive when the list grows.
    City& city = *citiesList.emplace_back(std::make_unique<City>());
    city.race = &pRace;
    city.addZone(pZone);
    if (pLoad) {
        city.data = *pData;
        city.data.storage.loadFromSave();
        // Needs the zone added above: with no buildings yet, the city's tile is the middle of its
        // first zone.
        city.updateCityStatus();
        pKingdom = kingdoms->getKingdomByID(city.data.kingdomID);
    } else {
        city.data.cityID = Toolbox::generateID();
        for (TileZone* next : pZone.neighboursAll) {
            // Data without pLoad skips goodForCity, so a neighbour may already belong to another
            // city.
            if (!next->city) city.addZone(*next);
        }
    }
    // Set after the copy of the saved data, which would overwrite it.
    city.data.race = pRace.id;

    // A kingdom that is missing, dead or not civilised is replaced by a new one.
    if (pKingdom && pKingdom->isCiv() && pKingdom->alive) {
        city.setKingdom(pKingdom);
    } else {
        kingdoms->makeNewKingdom(city);
    }

    using enum RaceID;
    // The new city is already in the list and counts towards the four; loading a world does not
    // unlock this.
    if (!pLoad && hasCityOf(Human) && hasCityOf(Orc) && hasCityOf(Elf) && hasCityOf(Dwarf)) {
        Achievements::unlock("achievement4RaceCities");
    }
    return &city;
}

City* MapBox::getEmptyCity(const WorldTile& pTile, const Race& pRace) {
    // Kept between calls to reuse its memory, so it has to be cleared each time.
    static std::vector<City*> candidates;
    candidates.clear();
    for (const auto& city : citiesList) {
        if (city->race == &pRace && takesWanderers(*city) && city->getTile() && city->getTile()->isSameIsland(pTile)) {
            candidates.push_back(city.get());
        }
    }
    return Toolbox::getRandom(candidates);
}

void MapBox::destroyCity(City& pCity) {
    // City::destroyCity clears the flag first, so a call that comes back here during the teardown
    // ends at once.
    if (!pCity.alive) return;
    WorldLog::log("city_destroyed", pCity.data.cityName);
    pCity.destroyCity();

    const auto entry =
        std::find_if(citiesList.begin(), citiesList.end(), [&](const auto& pEntry) { return pEntry.get() == &pCity; });
    // City::update and City::destroyBuilding call this on their own city, so the object is handed
    // on rather than deleted by the erase.
    destroyLater(std::move(*entry));
    citiesList.erase(entry);
    cityPlaceFinder->setDirty();
}

void City::destroyCity() {
    alive = false;
    if (mapText) mapText->destroy();
    if (kingdom) kingdom->removeCity(*this);
    // The list is emptied before the loop starts, so anything that setCity sets off cannot change
    // the list being walked.
    for (Actor* unit : std::exchange(units, {})) unit->setCity(nullptr);
    for (TileZone* zone : std::exchange(zones, {})) zone->setCity(nullptr);

    buildings_dict_type = {};
    for (Building* building : std::exchange(buildings, {})) {
        building->setCity(nullptr);
        // Building sites and bonfires go down with the city; the other buildings stay behind,
        // abandoned. Each has lost its link to the city by then.
        if (building->data.underConstruction || building->stats->kind == BuildingType::Bonfire) {
            building->startDestroyBuilding();
        } else {
            building->makeAbandoned();
        }
    }
}
