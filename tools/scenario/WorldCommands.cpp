// Making worlds, their laws, and what the report says of them.
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "devtools/ConsistencyCheck.h"
#include "devtools/WorldChecksum.h"
#include "persistence/saves/SaveManager.h"
#include "platform/storage/Files.h"
#include "scenario/Tables.h"
#include "world/Config.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/generation/MapSizePresset.h"

#include <fmt/core.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

constexpr std::array WORLD_TYPES{"islands", "archipelago", "earth", "custom", "clear"};

using Counts = std::map<std::string, int>;

// Both names are checked before any setting is touched, so a mistyped command leaves the present
// world and its settings alone.
void makeWorld(Scenario& pScenario, Arguments& pArguments) {
    const std::string& type = pArguments.word();
    if (!listContains(WORLD_TYPES, type)) throw ScriptError(fmt::format("there is no world type \"{}\"", type));
    const std::string& size = pArguments.word();
    if (!findMapSize(size)) throw ScriptError(fmt::format("there is no map size \"{}\"", size));

    Config::customMapSize = size;
    // The default size is replaced only while the world is made, and put back afterwards.
    // Config::customMapSize, in contrast, keeps the new size.
    const std::string usualSize = std::exchange(Config::customMapSizeDefault, size);
    pScenario.lastMilliseconds = millisecondsOf([&] { world().generateNewMap(type); });
    Config::customMapSizeDefault = usualSize;
}

void law(Scenario&, Arguments& pArguments) {
    const std::string& name = pArguments.word();
    // The pointer leads into the laws of the world as it is now, so the switch below changes them
    // in place.
    PlayerOptionData* option = world().worldLaws->find(name);
    if (!option) throw ScriptError(fmt::format("there is no world law \"{}\"", name));
    option->boolVal = pArguments.onOff();
}

/// As the buttons do, without the transition. A failure is logged, and the script goes on.
void saveSlot(Scenario& pScenario, Arguments& pArguments) {
    // clickSaveSlot takes no argument, so the slot has to be set first, and it stays selected
    // after the command. Slot 0 is accepted here, although the "slots" field lists slots from 1
    // on.
    Config::currentSlot = pArguments.integer(0, SaveManager::SLOTS);
    pScenario.lastMilliseconds = millisecondsOf([] { SaveManager::clickSaveSlot(); });
}

void loadSlot(Scenario& pScenario, Arguments& pArguments) {
    Config::currentSlot = pArguments.integer(0, SaveManager::SLOTS);
    // Shares lastMilliseconds with `world` and `save`, so "last_ms" tells of whichever of the
    // three ran last. Read it before the next one starts.
    pScenario.lastMilliseconds = millisecondsOf([] { SaveManager::loadSlot(); });
}

ReportValue livingCreatures(Scenario&) {
    const auto& creatures = world().creaturesList;
    // The list can hold creatures that are no longer alive, so its length would not do as the
    // count.
    return std::count_if(creatures.begin(), creatures.end(), [](const auto& pActor) { return pActor->isAlive(); });
}

/// Land creatures in the water, who ought to be making for the shore.
ReportValue swimming(Scenario&) {
    const auto& creatures = world().creaturesList;
    return std::count_if(creatures.begin(), creatures.end(), [](const auto& pActor) {
        return pActor->isAlive() && !pActor->stats->waterCreature && pActor->isAffectedByWater();
    });
}

// A war stands in the enemies of both its kingdoms, so the sum counts it twice. Three kingdoms
// that all fight each other have two enemies each: 6 sides, 3 wars. The halving relies on enmity
// being mutual.
ReportValue wars(Scenario&) {
    int sides = 0;
    for (const Kingdom* kingdom : world().kingdoms->list_civs) sides += countOf(kingdom->civs_enemies);
    return sides / 2;
}

// Goes through the whole map each time it is read. That cost does not show in "frame_ms", which is
// measured in runFrames alone.
ReportValue burningTiles(Scenario&) {
    const auto& tiles = world().tilesList;
    return std::count_if(tiles.begin(), tiles.end(), [](const WorldTile& pTile) { return pTile.data.fire; });
}

// The numbers add up to the "creatures" field, as both count the living only. The map sorts by ID,
// so the keys come out in the same order however the creatures are listed. A species with none
// alive has no key.
ReportValue species(Scenario&) {
    Counts counts;
    for (const auto& actor : world().creaturesList) {
        if (actor->isAlive()) ++counts[actor->stats->id];
    }
    return counts;
}

// Counts every entry of the list, whatever state the building is in, and goes by the name in its
// stats where species goes by the ID.
ReportValue buildings(Scenario&) {
    Counts counts;
    for (const auto& building : world().buildingsList) ++counts[building->stats->name];
    return counts;
}

// Every tile falls under one type, so the numbers add up to the size of the tile list.
ReportValue tiles(Scenario&) {
    Counts counts;
    for (const WorldTile& tile : world().tilesList) ++counts[tile.Type().name];
    return counts;
}

/// The sides, in tiles and pixels, of each slot's world and picture, read as the saves window reads them; "damaged"
/// for a file that is there and cannot be read.
ReportValue slots(Scenario&) {
    const auto sides = [](int pWidth, int pHeight) { return fmt::format("{}x{}", pWidth, pHeight); };
    ReportValue found = ReportValue::object();
    for (int slot = 1; slot <= SaveManager::SLOTS; ++slot) {
        const bool hasWorld = Files::exists(SaveManager::getPath(slot));
        const bool hasPicture = Files::exists(SaveManager::getPngPath(slot));
        // An unused slot gets no key at all, so the length of the result, which is what `expect
        // slots == N` compares, is the number of slots in use.
        if (!hasWorld && !hasPicture) continue;
        // The reference stays good only until the next slot is added, since an ordered object may
        // move its entries as it grows. Each turn therefore fetches its own.
        ReportValue& entry = found[std::to_string(slot)] = ReportValue::object();
        if (hasWorld) {
            const std::optional<SavedMap> map = SaveManager::readSlot(slot);
            // The save gives its sides in blocks, which the block size turns into tiles. The file
            // is known to exist by now, so an empty result means that it could not be read.
            entry["world"] =
                map ? sides(map->width * Config::MAP_BLOCK_SIZE, map->height * Config::MAP_BLOCK_SIZE) : "damaged";
        }
        if (hasPicture) {
            const std::unique_ptr<Toolbox::FileSprite> picture = Toolbox::LoadSprite(SaveManager::getPngPath(slot));
            // A missing picture leaves out the key, while one that does not load is named as
            // damaged. Scripts can so tell the two apart, and the world and the picture are judged
            // separately.
            entry["picture"] = picture ? sides(picture->texture.width(), picture->texture.height()) : "damaged";
        }
    }
    return found;
}

// Constructing the table before main runs adds its rows to the list that all files share, and the
// variable itself is not used again. That list is created on first use, so it does not matter
// which file's table comes first.
const Table<Command> COMMANDS{
    {"world", "TYPE SIZE", makeWorld},
    {"law", "ID on|off", law},
    {"save", "SLOT", saveSlot},
    {"load", "SLOT", loadSlot},
};

// The order here does not decide the order in the report; REPORT_ORDER does. A new reported field
// that is not entered there comes after all the ranked ones.
const Table<ReportField> FIELDS{
    {"year", [](Scenario&) -> ReportValue { return world().mapStats.year; }},
    {"month", [](Scenario&) -> ReportValue { return world().mapStats.month; }},
    {"width", [](Scenario&) -> ReportValue { return MapBox::width; }},
    {"height", [](Scenario&) -> ReportValue { return MapBox::height; }},
    {"creatures", livingCreatures},
    {"swimming", swimming, /*reported=*/false},
    {"cities", [](Scenario&) -> ReportValue { return world().citiesList.size(); }},
    {"kingdoms", [](Scenario&) -> ReportValue { return world().kingdoms->list_civs.size(); }},
    {"wars", wars},
    {"burning", burningTiles},
    {"species", species},
    {"buildings", buildings},
    {"tiles", tiles},
    {"violations", [](Scenario&) -> ReportValue { return ConsistencyCheck::violations(); }},
    {"checksum", [](Scenario&) -> ReportValue { return worldChecksum(); }},
    {"slots", slots, /*reported=*/false},
};

} // namespace
