// Putting creatures into the world, and giving them traits and things to carry.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorTrait.h"
#include "assets/items/ItemLibrary.h"
#include "creatures/Actor.h"
#include "creatures/items/ItemGenerator.h"
#include "scenario/Tables.h"
#include "world/MapBox.h"

#include <algorithm>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int MOST_AT_ONCE = 100000;

void create(const std::string& pSpecies, WorldTile* pTile) {
    if (!world().createNewUnit(pSpecies, pTile)) throw ScriptError(fmt::format("there is no species \"{}\"", pSpecies));
}

void spawn(Scenario&, Arguments& pArguments) {
    const std::string& species = pArguments.word();
    const int x = pArguments.integer(0, MapBox::width - 1);
    const int y = pArguments.integer(0, MapBox::height - 1);
    const int count = pArguments.hasMore() ? pArguments.integer(0, MOST_AT_ONCE) : 1;
    for (int i = 0; i < count; ++i) create(species, world().GetTile(x, y));
}

void populate(Scenario&, Arguments& pArguments) {
    const std::string& species = pArguments.word();
    const int count = pArguments.integer(0, MOST_AT_ONCE);

    std::vector<WorldTile*> ground;
    for (WorldTile& tile : world().tilesList) {
        if (tile.Type().ground) ground.push_back(&tile);
    }
    if (ground.empty()) throw ScriptError("the world has no ground");
    for (int i = 0; i < count; ++i) create(species, Toolbox::getRandom(ground));
}

/// The living creatures on the tile of the next two numbers.
std::vector<Actor*> creaturesOn(Arguments& pArguments) {
    const int x = pArguments.integer(0, MapBox::width - 1);
    const int y = pArguments.integer(0, MapBox::height - 1);
    const WorldTile* tile = world().GetTile(x, y);
    std::vector<Actor*> found;
    for (const auto& actor : world().creaturesList) {
        if (actor->isAlive() && actor->currentTile == tile) found.push_back(actor.get());
    }
    return found;
}

/// `trait ID X Y`: each creature on the tile gains the trait, in place of any that rules it out.
void giveTrait(Scenario&, Arguments& pArguments) {
    const std::string id = pArguments.word();
    const ActorTrait* trait = AssetManager::traits.find(id);
    if (!trait) throw ScriptError(fmt::format("there is no trait \"{}\"", id));
    for (Actor* actor : creaturesOn(pArguments)) {
        for (const std::string& oppositeID : trait->oppositeArr) {
            if (const ActorTrait* opposite = AssetManager::traits.find(oppositeID)) actor->removeTrait(opposite->kind);
        }
        // Which traits a creature has is read from its stats, worked out again only on request.
        actor->updateStats();
        actor->addTrait(trait->kind);
    }
}

/// `equip SLOT ITEM MATERIAL X Y [MAKER [KINGDOM]]`: each creature on the tile that can carry things gets a new item
/// in that slot, made this year by that maker of that kingdom; "_" stands for a space in their names.
void equip(Scenario&, Arguments& pArguments) {
    const std::string slotName = pArguments.word();
    const std::string itemID = pArguments.word();
    const std::string material = pArguments.word();
    std::optional<EquipmentType> slot;
    for (int each = 0; each <= static_cast<int>(lastValue(EquipmentType{})); ++each) {
        if (ItemLibrary::getEquipmentID(static_cast<EquipmentType>(each)) == slotName)
            slot = static_cast<EquipmentType>(each);
    }
    if (!slot) throw ScriptError(fmt::format("there is no slot \"{}\"", slotName));
    const ItemAsset* item = AssetManager::items.find(itemID);
    if (!item) throw ScriptError(fmt::format("there is no item \"{}\"", itemID));
    const std::vector<Actor*> creatures = creaturesOn(pArguments);
    const auto name = [&] {
        std::string word = pArguments.hasMore() ? pArguments.word() : std::string();
        std::ranges::replace(word, '_', ' ');
        return word;
    };
    const std::string maker = name();
    const std::string kingdom = name();
    for (Actor* actor : creatures) {
        if (!actor->equipment) continue;
        ItemGenerator::generateItem(*item, material, actor->equipment->getSlot(*slot), world().mapStats.year, kingdom,
                                    maker);
        actor->statsDirty = true;
    }
}

/// The world's counts of deaths, all and by cause, as in "deaths.eaten".
ReportValue deaths(Scenario&) {
    const MapStats& counts = world().mapStats;
    return {{"all", counts.deaths},         {"age", counts.deaths_age},       {"hunger", counts.deaths_hunger},
            {"eaten", counts.deaths_eaten}, {"plague", counts.deaths_plague}, {"other", counts.deaths_other}};
}

const Table<Command> COMMANDS{
    {"spawn", "SPECIES X Y [COUNT]", spawn},
    {"populate", "SPECIES COUNT", populate},
    {"trait", "ID X Y", giveTrait},
    {"equip", "SLOT ITEM MATERIAL X Y [MAKER [KINGDOM]]", equip},
};

const Table<ReportField> FIELDS{{"deaths", deaths, /*reported=*/false}};

} // namespace
