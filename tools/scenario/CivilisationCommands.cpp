// Setting up cities, kingdoms and their harbours directly, and what the report says of their stock, boats and history.
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/WorldLog.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "scenario/Tables.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

constexpr int MOST_AT_ONCE = 10000;
constexpr int MOST_IN_STOCK = 1000000;

using Counts = std::map<std::string, int>;

WorldTile& tileOf(Arguments& pArguments) {
    const int x = pArguments.integer(0, MapBox::width - 1);
    const int y = pArguments.integer(0, MapBox::height - 1);
    return *world().GetTile(x, y);
}

City& cityAt(const WorldTile& pTile) {
    City* city = pTile.zone->city.get();
    if (!city) throw ScriptError(fmt::format("no city owns the tile ({}, {})", pTile.x, pTile.y));
    return *city;
}

/// `city RACE X Y [X Y]`: a city on the zone of the tile, in a kingdom of its own or in that of the city of the second.
void foundCity(Scenario&, Arguments& pArguments) {
    const std::string& raceID = pArguments.word();
    const Race* race = AssetManager::raceLibrary.find(raceID);
    if (!race) throw ScriptError(fmt::format("there is no race \"{}\"", raceID));
    WorldTile& tile = tileOf(pArguments);
    Kingdom* kingdom = pArguments.hasMore() ? cityAt(tileOf(pArguments)).kingdom : nullptr;
    if (!world().buildNewCity(*tile.zone, nullptr, *race, false, kingdom)) {
        throw ScriptError(fmt::format("no city can be founded at ({}, {})", tile.x, tile.y));
    }
}

/// `build TEMPLATE X Y`: a finished building, which joins the city whose land it stands on.
void build(Scenario&, Arguments& pArguments) {
    const std::string& name = pArguments.word();
    const BuildingAsset* asset = BuildingLibrary::get(name);
    if (!asset) throw ScriptError(fmt::format("there is no building \"{}\"", name));
    WorldTile& tile = tileOf(pArguments);
    Building* building = world().addBuilding(*asset, tile);
    if (!building) throw ScriptError(fmt::format("\"{}\" cannot stand at ({}, {})", name, tile.x, tile.y));
    building->updateBuild(1000);
    if (City* city = tile.zone->city.get()) city->addBuilding(*building);
}

/// `stock RESOURCE AMOUNT`: for every city.
void stock(Scenario&, Arguments& pArguments) {
    const std::string& resource = pArguments.word();
    const int amount = pArguments.integer(-MOST_IN_STOCK, MOST_IN_STOCK);
    for (const auto& city : world().citiesList) city->data.storage.change(resource, amount);
}

/// `citizens SPECIES COUNT X Y [X Y]`: creatures on the tile, citizens of the city of the second tile or else of the
/// first.
void citizens(Scenario&, Arguments& pArguments) {
    const std::string& species = pArguments.word();
    const int count = pArguments.integer(0, MOST_AT_ONCE);
    WorldTile& tile = tileOf(pArguments);
    City& city = cityAt(pArguments.hasMore() ? tileOf(pArguments) : tile);
    for (int i = 0; i < count; ++i) {
        Actor* actor = world().createNewUnit(species, &tile);
        if (!actor) throw ScriptError(fmt::format("there is no species \"{}\"", species));
        city.addNewUnit(*actor);
    }
}

/// `war`: every civilisation declares war on every other.
void war(Scenario&, Arguments&) {
    KingdomManager& kingdoms = *world().kingdoms;
    const std::vector<Kingdom*> civs = kingdoms.list_civs;
    for (size_t i = 0; i < civs.size(); ++i) {
        for (size_t j = i + 1; j < civs.size(); ++j) kingdoms.diplomacyManager.startWar(*civs[i], *civs[j]);
    }
}

/// A name of the script's words, in which "_" stands for a space.
std::string nameOf(Arguments& pArguments) {
    if (!pArguments.hasMore()) return {};
    std::string name = pArguments.word();
    std::ranges::replace(name, '_', ' ');
    return name;
}

/// `history KEY [NAME [NAME]]`: a line in the world's history, with the names it tells of, as the world writes one.
void addToHistory(Scenario&, Arguments& pArguments) {
    const std::string key = pArguments.word();
    const std::string first = nameOf(pArguments);
    const std::string second = nameOf(pArguments);
    WorldLog::log(key, first, second);
}

/// What all cities hold together, by resource.
ReportValue storedInCities(Scenario&) {
    Counts counts;
    for (const auto& city : world().citiesList) {
        for (const CityStorageSlot& slot : city->data.storage.resources) counts[slot.id] += slot.amount;
    }
    return counts;
}

/// What the boats of each kind carry in their holds.
ReportValue cargo(Scenario&) {
    Counts counts;
    for (const auto& actor : world().creaturesList) {
        if (actor->isAlive() && actor->stats->isBoat) counts[actor->stats->id] += actor->inventory.amount;
    }
    return counts;
}

ReportValue aboard(Scenario&) {
    const auto& creatures = world().creaturesList;
    return std::count_if(creatures.begin(), creatures.end(),
                         [](const auto& pActor) { return pActor->isAlive() && pActor->insideBoat; });
}

/// Citizens on land away from the island of their city.
ReportValue abroad(Scenario&) {
    const auto& creatures = world().creaturesList;
    return std::count_if(creatures.begin(), creatures.end(), [](const auto& pActor) {
        const City* city = pActor->city.get();
        return pActor->isAlive() && city && city->getTile() && !pActor->insideBoat && !pActor->stats->isBoat &&
               !pActor->currentTile->isSameIsland(*city->getTile());
    });
}

/// The entries of the world's history, by text key.
ReportValue history(Scenario&) {
    Counts counts;
    for (const WorldLogMessage& entry : world().worldLog->list) ++counts[entry.text];
    return counts;
}

const Table<Command> COMMANDS{
    {"city", "RACE X Y [X Y]", foundCity},
    {"build", "TEMPLATE X Y", build},
    {"stock", "RESOURCE AMOUNT", stock},
    {"citizens", "SPECIES COUNT X Y [X Y]", citizens},
    {"war", "", war},
    {"history", "KEY [NAME [NAME]]", addToHistory},
};

const Table<ReportField> FIELDS{
    {"stock", storedInCities, /*reported=*/false}, {"cargo", cargo, /*reported=*/false},
    {"aboard", aboard, /*reported=*/false},        {"abroad", abroad, /*reported=*/false},
    {"history", history, /*reported=*/false},
};

} // namespace
