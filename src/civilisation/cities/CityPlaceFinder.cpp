/*
 * Works out afresh where a new city could stand, on the first update after the finder was marked
 * dirty and while its debug option is on. Every zone is judged by its own ground first; then
 * checkCity strikes out those in or near a city, and what is left is shuffled into `zones`. The
 * order matters, since the first step overwrites every mark.
 */
#include "civilisation/cities/CityPlaceFinder.h"

#include "civilisation/cities/City.h"
#include "devtools/LogText.h"
#include "world/DebugConfig.h"
#include "world/Globals.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/ZoneCalculator.h"

namespace {

constexpr int LEAST_FARMLAND = 6;
/// A zone with less ground than this is a strait, and a city's claim does not reach across it.
constexpr int LEAST_GROUND_TO_CLAIM = 10;

} // namespace

void CityPlaceFinder::update() {
    if (dirty && DebugConfig::isOn(DebugOption::SystemCityPlaceFinder)) calculate();
}

void CityPlaceFinder::clear() {
    zones.clear();
    wave.clear();
    nextWave.clear();
    dirty = true;
}

void CityPlaceFinder::calculate() {
    LogText::log("City place finder", "calculate", "st");
    dirty = false;
    const std::vector<TileZone*>& allZones = world().zoneCalculator->zones;
    for (TileZone* zone : allZones) {
        zone->cityChecked = false;
        zone->goodForNewCity = zone->canPlaceCityHere() && zone->countCanBeFarms() >= LEAST_FARMLAND;
    }
    for (const auto& city : world().citiesList) checkCity(*city);

    zones.clear();
    for (TileZone* zone : allZones) {
        if (zone->goodForNewCity) zones.push_back(zone);
    }
    ListExtensions::Shuffle(zones);
    LogText::log("City place finder", "calculate", "en");
}

/// Rules out the city's own zones, and then ring after ring around them.
void CityPlaceFinder::checkCity(const City& pCity) {
    wave = pCity.zones;
    // The city's own land is the first ring: a distance of 3 rules out that land and two rings
    // beyond it.
    for (int ring = 0; ring < Globals::ZONES_BETWEEN_CITIES; ++ring) {
        for (TileZone* zone : wave) {
            zone->cityChecked = true;
            zone->goodForNewCity = false;
        }

        nextWave.clear();
        for (const TileZone* zone : wave) {
            for (TileZone* next : zone->neighbours) {
                if (next->cityChecked || next->city || next->tilesWithGround < LEAST_GROUND_TO_CLAIM) continue;
                // A zone can border several zones of the wave and is marked only when its own ring
                // comes up, so the list is searched to keep it from being added twice.
                if (!listContains(nextWave, next)) nextWave.push_back(next);
            }
        }
        wave.swap(nextWave);
    }
}
