/*
 * Runs a city's clock. Each update first drops a failed city, then recounts homes and people if
 * something marked them dirty, and then, unless the world is paused, advances the timers that grow
 * borders, bear children, plan work and build. The recount comes before the timers because births
 * read the free homes from status. updateAge works out the gold budget from that same status.
 */
#include "civilisation/cities/City.h"

#include "assets/civilisation/NameGenerator.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "render/labels/MapText.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

namespace {

constexpr float BOAT_BUILD_SECONDS = 10;
constexpr int HIGHEST_LEVEL = CityData::HIGHEST_LEVEL;
constexpr int PROGRESS_FOR_FIRST_LEVEL = 100;
constexpr int PROGRESS_MORE_PER_LEVEL = 20;

// For the races whose wood grows by itself.
constexpr int WOOD_SHORTAGE = 14;
constexpr float WOOD_GROWTH_CHANCE = 0.3f;

} // namespace

void City::update(float pElapsed) {
    if (timeoutConquer > 0) timeoutConquer -= pElapsed;
    if (mapText) mapText->updateFromCity();
    // A new city has its first year to get going.
    if (data.age > 0 && (buildings.empty() || zones.empty() || getPopulationTotal() == 0)) {
        // Leave at once: destroyCity empties the lists that the rest of this update would work on.
        return world().destroyCity(*this);
    }
    if (cityStatusDirty) updateCityStatus();
    if (mapText && world().showCityNames()) mapText->updateFromCity();
    if (!world().isPaused()) updateTimers(pElapsed);
}

void City::updateTimers(float pElapsed) {
    if (borderGrowthTimer.update(pElapsed)) borderGrowth();
    if (newUnitTimer.update(pElapsed)) newUnitTick();
    if (progressTimer.update(pElapsed)) addProgress(1);
    if (settlerTargetTimer.update(pElapsed)) updateSettlerTarget();
    if (inventoyTimer.update(pElapsed)) giveItemTick();

    if (countdownFires(cityTickTimer, pElapsed, cityTickInterval)) {
        updateTasks();
        cityTick();
        buildTick();
    }
    // The countdown comes first in the test, so it also runs in a city without docks.
    if (countdownFires(boatBuildTimer, pElapsed, BOAT_BUILD_SECONDS) && haveBuildingType(BuildingType::Docks)) {
        produceBoat();
    }
}

void City::cityTick() {
    findLeader();
    checkAttackZone();
    // A stock of exactly 14 still counts as short. A city with 12 buildings then gains 12 wood, in
    // about three ticks out of ten.
    if (race->autoProduceWood && data.storage.get("wood") <= WOOD_SHORTAGE &&
        Toolbox::randomChance(WOOD_GROWTH_CHANCE)) {
        data.storage.change("wood", countOf(buildings));
    }
}

void City::updateCityStatus() {
    cityStatusDirty = false;
    recalculateCityTile();

    status.population = countOf(units);
    status.populationAdults = 0;
    for (const Actor* unit : units) status.populationAdults += !unit->stats->baby;

    status.homesTotal = 0;
    for (const Building* building : buildings) {
        if (building->data.underConstruction) continue;
        // Level 0 counts once: housing 4 at upgrade level 2 gives 4 * 3 = 12 homes.
        status.homesTotal += building->stats->housing * (building->stats->upgradeLevel + 1);
    }
    // Capped by the homes there are, so homesFree cannot fall below 0.
    status.homesOccupied = std::min(status.homesTotal, status.population);
    status.homesFree = status.homesTotal - status.homesOccupied;
}

void City::recalculateCityTile() {
    if (const Building* bonfire = getBuildingType(BuildingType::Bonfire)) {
        _cityTile = bonfire->currentTile;
    } else if (zones.empty()) {
        _cityTile = nullptr;
    } else {
        // The pick is random, so without a finished bonfire the city's tile may move at each
        // recount.
        _cityTile = buildings.empty() ? zones.front()->centerTile : ListExtensions::GetRandom(buildings)->currentTile;
    }
}

void City::updateAge() {
    ++data.age;

    budget.gold_in_tax = countProfession(UnitProfession::Unit);
    budget.gold_out_homeless = std::max(getPopulationTotal() - status.homesTotal, 0);
    budget.gold_out_army = countProfession(UnitProfession::Warrior) / 2;
    budget.gold_out_buildigs = countOf(buildings) / 2;
    // With 30 plain units, 9 warriors, 25 buildings and 3 people without a home: 30 - (12 + 4 + 3)
    // = 11.
    budget.gold_change =
        budget.gold_in_tax - (budget.gold_out_buildigs + budget.gold_out_army + budget.gold_out_homeless);
    // A bad year brings nothing in, but takes nothing away.
    data.storage.change("gold", std::max(budget.gold_change, 0));
}

void City::newCityEvent() {
    recalculateCityTile();
    data.cityName = NameGenerator::getName(race->raceID, NameType::City, ActorGender::Male);
    buildTick();
}

void City::setKingdom(Kingdom* pKingdom) {
    kingdom = pKingdom;
    data.kingdomID = kingdom ? kingdom->id : "";
    if (kingdom) kingdom->addCity(*this);

    // The citizens follow even into no kingdom. A king among them becomes a plain unit, so a new
    // king must get his profession after this call.
    for (Actor* unit : units) {
        unit->setKingdom(kingdom);
        if (unit->isProfession(UnitProfession::King)) unit->setProfession(UnitProfession::Unit);
    }
}

void City::addProgress(int pPoints) {
    if (data.level >= HIGHEST_LEVEL) return;
    data.progress += pPoints;
    // Level 0 needs 100 points and level 3 needs 160. Points over the mark are lost, and one call
    // gains one level at most.
    if (data.progress < PROGRESS_FOR_FIRST_LEVEL + PROGRESS_MORE_PER_LEVEL * data.level) return;
    data.progress = 0;
    ++data.level;
}

void City::setFastMode(bool pFast) {
    borderGrowthTimer.startTimer(pFast ? 0.2f : 2);
    cityTickInterval = pFast ? 0.1f : 3;
}
