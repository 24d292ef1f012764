// A city's land: how it grows and shrinks, and where its settlers look for more.
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "world/DebugConfig.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

namespace {

/// The centre of a city without land.
constexpr float NOWHERE = -1000000;
/// The centre lies a little to the north, where the name is written.
constexpr float CENTER_LIFT = 2;
constexpr int FAST_CITY_CULTURE = 100;
constexpr int PROGRESS_PER_ZONE = 3;

/// Settlers join a city of their kingdom that has no more people than this, before they found another.
constexpr int SMALL_CITY_POPULATION = 30;
constexpr float SHORTEST_SETTLE_SECONDS = 100;
constexpr float LONGEST_SETTLE_SECONDS = 400;
constexpr float NEW_CITY_SETTLE_SECONDS = 500;

TileZone* zoneOf(const City& pCity) {
    return pCity.getTile() ? pCity.getTile()->zone : nullptr;
}

} // namespace

void City::addZone(TileZone& pZone) {
    if (listContains(zones, &pZone)) return;
    if (pZone.city) pZone.city->removeZone(pZone);

    zones.push_back(&pZone);
    pZone.setCity(this);
    updateCityCenter();
    cityStatusDirty = true;
    // Taking land can only rule sites out.
    if (!world().cityPlaceFinder->zones.empty()) world().cityPlaceFinder->setDirty();
}

void City::removeZone(TileZone& pZone) {
    // Land that another city has taken meanwhile stays that city's.
    if (pZone.city == this) pZone.setCity(nullptr);
    if (removeFirst(zones, &pZone)) world().cityPlaceFinder->setDirty();
    updateCityCenter();
    cityStatusDirty = true;
}

void City::updateCityCenter() {
    if (zones.empty()) {
        cityCenter.x = NOWHERE;
        return;
    }
    Vec3 sum{};
    for (const TileZone* zone : zones) sum += zone->centerTile->posV3();
    cityCenter = sum / static_cast<float>(zones.size());
    cityCenter.y += CENTER_LIFT;
}

void City::borderGrowth() {
    if (!DebugConfig::isOn(DebugOption::SystemZoneGrowth) || zones.empty() || getPopulationTotal() <= 0) return;

    int& culture = data.storage.culture;
    culture += Config::fastCities ? 1 + FAST_CITY_CULTURE : 1;
    if (culture < countOf(zones)) return;

    TileZone* claimed = findZoneToClaim();
    if (!claimed) return;
    addZone(*claimed);
    culture = 0;
    addProgress(PROGRESS_PER_ZONE);
}

/// Each built-up zone puts forward one free neighbour, and the one nearest to the city's heart wins.
TileZone* City::findZoneToClaim() {
    const Building* bonfire = getBuildingType(BuildingType::Bonfire);
    const Vec3 heart = bonfire ? bonfire->currentPosition : cityCenter;
    const auto distanceTo = [&](const TileZone& pZone) { return Toolbox::DistVec3(pZone.centerTile->posV3(), heart); };

    ListExtensions::ShuffleOne(zones);
    TileZone* best = nullptr;
    for (const TileZone* zone : zones) {
        if (!zone->haveBuildingOf(*this)) continue;
        for (TileZone* next : zone->neighbours) {
            if (next->city || next == best || !next->goodForExpansion()) continue;
            if (!best || distanceTo(*next) < distanceTo(*best)) best = next;
            break;
        }
    }
    return best;
}

/// Gives up the farthest empty zone on the border.
void City::shrinkZones() {
    TileZone* farthest = nullptr;
    float greatest = -1;
    for (TileZone* zone : zones) {
        const bool isBorder = std::any_of(zone->neighbours.begin(), zone->neighbours.end(),
                                          [this](const TileZone* pNext) { return pNext->city != this; });
        const float distance = Toolbox::DistVec3(zone->centerTile->posV3(), cityCenter);
        if (!zone->buildings.empty() || !isBorder || distance <= greatest) continue;
        farthest = zone;
        greatest = distance;
    }
    if (farthest) removeZone(*farthest);
}

void City::updateSettlerTarget() {
    settleTarget = zones.empty() || buildings.empty() ? nullptr : findSettlerTarget();
    if (settleTarget) settlerTargetTimer.setTime(Toolbox::randomFloat(SHORTEST_SETTLE_SECONDS, LONGEST_SETTLE_SECONDS));
}

TileZone* City::findSettlerTarget() {
    ListExtensions::Shuffle(kingdom->cities);
    for (const City* other : kingdom->cities) {
        if (other == this || other->status.population > SMALL_CITY_POPULATION) continue;
        if (TileZone* zone = zoneOf(*other)) return zone;
        break;
    }

    if (!_cityTile) return nullptr;
    const std::vector<TileZone*>& sites = world().cityPlaceFinder->zones;
    TileZone* onThisIsland = Toolbox::nearest(sites, _cityTile->pos(), [this](const TileZone* pSite) {
        return pSite->centerTile->isSameIsland(*_cityTile) ? pSite->centerTile : nullptr;
    });
    if (onThisIsland) return onThisIsland;
    return Toolbox::nearest(sites, _cityTile->pos(), [](const TileZone* pSite) { return pSite->centerTile; });
}

void City::forceSettleTarget(const City& pNewCity) {
    settlerTargetTimer.setTime(NEW_CITY_SETTLE_SECONDS);
    settleTarget = &pNewCity == this ? nullptr : zoneOf(pNewCity);
}

void Kingdom::newCityBuiltEvent(City& pNewCity) {
    for (City* city : cities) city->forceSettleTarget(pNewCity);
}

void MapBox::checkCityZone(WorldTile& pTile) {
    TileZone& zone = *pTile.zone;
    City* city = zone.city.get();
    if (city && !zone.haveBuildingOf(*city)) city->removeZone(zone);
}
