#include "persistence/saves/SaveLimits.h"

#include "world/tiles/TileType.h"

#include <algorithm>
#include <string_view>

namespace {

/// No world counts a billion of anything, and two such counts still add up within an int.
constexpr int LARGEST_COUNT = 1'000'000'000;
constexpr float LARGEST_SECONDS = LARGEST_COUNT;

void fitCount(int& pValue) {
    pValue = std::clamp(pValue, 0, LARGEST_COUNT);
}

/// For values that may fall below zero in play, such as health or a building's progress.
void fitSigned(int& pValue) {
    pValue = std::clamp(pValue, -LARGEST_COUNT, LARGEST_COUNT);
}

void fitSeconds(float& pValue) {
    pValue = std::clamp(pValue, -LARGEST_SECONDS, LARGEST_SECONDS);
}

size_t tilesOf(const SavedMap& pMap) {
    constexpr size_t BLOCK_TILES = size_t{Config::MAP_BLOCK_SIZE} * Config::MAP_BLOCK_SIZE;
    return static_cast<size_t>(std::max(pMap.width, 0)) * static_cast<size_t>(std::max(pMap.height, 0)) * BLOCK_TILES;
}

size_t entriesOf(std::string_view pTileText) {
    return pTileText.empty() ? 0 : static_cast<size_t>(std::count(pTileText.begin(), pTileText.end(), ',')) + 1;
}

void fitStats(MapStats& pStats) {
    pStats.month = std::clamp(pStats.month, 0, MapStats::MONTHS_IN_YEAR - 1);
    fitCount(pStats.year);
    pStats.worldTime = std::clamp(pStats.worldTime, 0.0f, MapStats::MONTH_SECONDS);
    for (int* count : {&pStats.deaths, &pStats.deaths_age, &pStats.deaths_hunger, &pStats.deaths_eaten,
                       &pStats.deaths_plague, &pStats.deaths_other, &pStats.housesDestroyed, &pStats.population}) {
        fitCount(*count);
    }
}

void fitItems(std::vector<ItemData>& pItems) {
    for (ItemData& item : pItems) fitSigned(item.year);
}

void fitActor(ActorData& pActor) {
    ActorStatus& status = pActor.status;
    fitSigned(status.health);
    for (int* count : {&status.kills, &status.age, &status.children, &status.experience}) fitCount(*count);
    fitSigned(status.bornTime);
    fitSigned(status.hunger);
    status.level = std::clamp(status.level, 1, ActorStatus::HIGHEST_LEVEL);
    fitCount(pActor.inventory.amount);
    fitItems(pActor.items);
}

void fitCity(CityData& pCity) {
    for (int* count : {&pCity.age, &pCity.deaths, &pCity.born, &pCity.popPonts}) fitCount(*count);
    fitSigned(pCity.progress);
    pCity.level = std::clamp(pCity.level, 0, CityData::HIGHEST_LEVEL);
    fitCount(pCity.storage.culture);
    for (CityStorageSlot& slot : pCity.storage.savedResources) fitCount(slot.amount);
    fitItems(pCity.storage.savedItems);
}

void fitBuilding(BuildingData& pBuilding) {
    fitSigned(pBuilding.health);
    fitSigned(pBuilding.progress);
    ResourceInventory& left = pBuilding.resourceInventory;
    for (int* count : {&left.stone, &left.ore, &left.gold}) fitCount(*count);
}

void fitKingdom(KingdomData& pKingdom) {
    for (int* count : {&pKingdom.age, &pKingdom.deaths, &pKingdom.born}) fitCount(*count);
    fitSigned(pKingdom.bannerSeed);
    fitSeconds(pKingdom.timerLoyalty);
}

void fitRelation(DiplomacyRelation& pRelation) {
    fitSigned(pRelation.peaceSince);
    fitSigned(pRelation.warSince);
    fitSeconds(pRelation.timeout);
}

} // namespace

namespace SaveLimits {

size_t longestText() {
    size_t longestName = 0;
    for (const TileType* type : TileType::list_gameplay) longestName = std::max(longestName, type->name.size());
    // The type's id, ":", "fire", and "conv0" or "conv1"; then the comma.
    const size_t longestEntry = longestName + std::string_view(":fireconv0,").size();
    constexpr size_t LARGEST_SIDE = size_t{Config::LARGEST_MAP_BLOCKS} * Config::MAP_BLOCK_SIZE;
    return LARGEST_SIDE * LARGEST_SIDE * longestEntry;
}

bool fitsItsWorld(const SavedMap& pMap) {
    const size_t tiles = tilesOf(pMap);
    size_t cityZones = 0;
    for (const CityData& city : pMap.cities) cityZones += city.zones.size();
    const size_t kingdoms = pMap.kingdoms.size();
    // Land is never shared, so the cities' zones together are at most the map's. A civilisation lives while it holds
    // a city or a creature. A relation is of two kingdoms, or, from a file that allied a kingdom with itself, of one.
    return entriesOf(pMap.tileString) <= tiles && pMap.tiles.size() <= tiles &&
           cityZones <= tiles / Config::CITY_ZONE_TILES && kingdoms <= pMap.cities.size() + pMap.actors.size() &&
           pMap.relations.size() <= kingdoms * (kingdoms + 1) / 2;
}

void bringIntoPlay(SavedMap& pMap) {
    fitStats(pMap.mapStats);
    for (ActorData& actor : pMap.actors) fitActor(actor);
    for (CityData& city : pMap.cities) fitCity(city);
    for (BuildingData& building : pMap.buildings) fitBuilding(building);
    for (KingdomData& kingdom : pMap.kingdoms) fitKingdom(kingdom);
    for (DiplomacyRelation& relation : pMap.relations) fitRelation(relation);
}

} // namespace SaveLimits
