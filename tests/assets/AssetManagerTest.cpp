/*
 * Pins down the game's asset tables and the library class that holds them. Tests on the
 * `Libraries` fixture compare the counts, order, cross-references and weights of the real tables
 * with fixed values, so a change to the game data may have to be matched here. The `AssetManager`
 * and `AssetLibrary` tests build small libraries of their own to show how `add`, `define` and
 * `clone` treat ids, copies and replaced rows. Several checks listen to the log, where a missing
 * or repeated id is reported.
 */
#include "assets/AssetManager.h"

#include "assets/ProjectileAsset.h"
#include "assets/ResourceAsset.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorJob.h"
#include "assets/creatures/ActorStats.h"
#include "assets/creatures/ActorTrait.h"
#include "assets/items/ItemAffixes.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "assets/items/ItemMaterials.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "powers/PowerLibrary.h"
#include "support/LibrariesTest.h"
#include "world/tiles/TileType.h"

#include <algorithm>
#include <gmock/gmock.h>

using namespace AssetManager;
using testing::ElementsAre;
using Libraries = LibrariesTest;

// The bare `list` is the manager's register of libraries, whose 14 entries a later test names in
// order. Tiles, buildings and kingdom colours are not in that register. A new row raises its
// table's number here, but one under a taken id does not, as it replaces the old row.
TEST_F(Libraries, HoldEveryRow) {
    EXPECT_EQ(list.size(), 14u);
    EXPECT_EQ(raceLibrary.list.size(), 34u);
    EXPECT_EQ(KingdomColors::list.size(), 23u);
    EXPECT_EQ(unitStats.list.size(), 69u);
    EXPECT_EQ(traits.list.size(), 56u);
    EXPECT_EQ(jobs.list.size(), 24u);
    EXPECT_EQ(items.list.size(), 24u);
    EXPECT_EQ(items_prefix.list.size(), 18u);
    EXPECT_EQ(items_suffix.list.size(), 12u);
    EXPECT_EQ(items_material_weapon.list.size(), 9u);
    EXPECT_EQ(items_material_armor.list.size(), 8u);
    EXPECT_EQ(items_material_accessory.list.size(), 8u);
    EXPECT_EQ(powers.list.size(), 139u);
    EXPECT_EQ(countOf(resources.list), ResourceLibrary::COUNT);
    EXPECT_EQ(resources.poolMine.size(), 31u);
    EXPECT_EQ(terraform.list.size(), 25u);
    EXPECT_EQ(projectiles.list.size(), 5u);
    EXPECT_EQ(TileType::list_gameplay.size(), 53u);
    EXPECT_EQ(BuildingLibrary::list.size(), 90u);
}

TEST_F(Libraries, AnAbsentIdIsLoggedWithItsLibrary) {
    std::string heard;
    const Log::Listener listener([&](LogType, std::string_view pLine) { heard = pLine; });
    EXPECT_EQ(unitStats.get("otter"), nullptr);
    EXPECT_EQ(heard, "NO ASSET WITH ID otter IN [units");
}

TEST_F(Libraries, AreRegisteredInTheirFixedOrderUnderTheirIds) {
    const std::pair<const BaseAssetLibrary*, const char*> expected[] = {
        {&raceLibrary, "race"},
        {&unitStats, "units"},
        {&traits, "traits"},
        {&jobs, "jobs"},
        {&powers, "powers"},
        {&items, "items"},
        {&items_prefix, "items_prefix"},
        {&items_suffix, "items_suffix"},
        {&items_material_weapon, "items_material_weapon"},
        {&items_material_armor, "items_material_armor"},
        {&items_material_accessory, "items_material_jewelry"},
        {&resources, "resources"},
        {&terraform, "terraform"},
        {&projectiles, "projectiles"},
    };
    // Ends the test on a different count, as the loop below uses positions in `list` to index
    // `expected`.
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i], expected[i].first) << expected[i].second;
        // The id is the name given at registration, which can differ from the variable's:
        // `items_material_accessory` goes by "items_material_jewelry".
        EXPECT_EQ(list[i]->id, expected[i].second);
    }
}

namespace {

/// Hears the log for as long as it lives.
struct LogLines {
    // Declared before the listener that writes into it: members are destroyed in reverse, so the
    // listening ends while the vector still exists. The callback holds `this`, so the object must
    // stay where it was made.
    std::vector<std::string> lines;
    Log::Listener listener{[this](LogType, std::string_view pLine) { lines.emplace_back(pLine); }};
};

/// Fills itself with a row whose id is then taken again, and notes the name it has meanwhile.
class RefilledJobs : public ActorJobLibrary {
public:
    std::string idWhileFilling;

    void init() override {
        idWhileFilling = id;
        add({{"digger"}, false, {"dig"}});
        add({{"digger"}, true, {"dig", "rest"}});
    }
};

/// Tags every row that it takes in, to show which rows came through it.
class TaggingJobs : public ActorJobLibrary {
public:
    void init() override {}
    ActorJob& add(ActorJob pJob) override {
        // `pJob` is the function's own value, and it gets the tag before the base class stores it.
        pJob.tasks.push_back("tagged");
        return ActorJobLibrary::add(std::move(pJob));
    }
};

// Starts without rows, so a test knows every row in it and can check their full order.
class Species : public AssetLibrary<ActorStats> {
public:
    void init() override {}
};

} // namespace

// `AssetManager::add` runs `init` first and sets the id after, so lines logged while filling carry
// the default name. The repeated "digger" shows this, and the miss for "miner" shows the new name.
TEST(AssetManager, NamesALibraryOnlyOnceItIsFilled) {
    LogLines log;
    RefilledJobs library;
    AssetManager::add(library, "digging");
    EXPECT_EQ(library.idWhileFilling, "ASSET_LIBRARY");
    EXPECT_THAT(log.lines, testing::Contains("[ASSET_LIBRARY] found new asset to replace... digger"));
    EXPECT_EQ(library.id, "digging");
    EXPECT_EQ(list.back(), &library);
    log.lines.clear();
    EXPECT_EQ(library.get("miner"), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("NO ASSET WITH ID miner IN [digging"));
    // The register holds a plain pointer to this local library, which would dangle once the test
    // ends.
    list.pop_back();
}

TEST(AssetLibrary, ARowWithATakenIdReplacesTheOldOneAtTheEnd) {
    ActorJobLibrary library;
    library.init();
    const size_t rows = library.list.size();
    LogLines log;
    // Copies "bee", names the copy "unit" and lets the callback edit it. The old "unit" row drops
    // out, so none of its tasks are carried over, the row count stays the same, and the new row
    // stands last.
    library.define("unit", "bee", [](ActorJob& pJob) { pJob.tasks.push_back("wait"); });
    EXPECT_THAT(log.lines, ElementsAre("[ASSET_LIBRARY] found new asset to replace... unit"));
    EXPECT_EQ(library.list.size(), rows);
    EXPECT_EQ(library.list.back(), library.get("unit"));
    EXPECT_EQ(std::count(library.list.begin(), library.list.end(), library.get("unit")), 1);
    EXPECT_THAT(library.get("unit")->tasks, ElementsAre("pollinate", "wait"));
    EXPECT_THAT(library.get("bee")->tasks, ElementsAre("pollinate"));
}

TEST(AssetLibrary, ACloneIsASeparateCopyOfItsSourceAsItStoodThen) {
    Species library;
    library.define("_walker", [](ActorStats& pSpecies) {
        pSpecies.traits = {"slow"};
        pSpecies.flags = {"ant"};
        pSpecies.baseStats.health = 5;
        pSpecies.color = Color(0.5f, 0.25f, 1);
    });
    // A bystander that makes positions visible: the rows stand as _walker, stone, and the clone
    // below joins them at the end.
    library.define("stone", [](ActorStats&) {});
    ActorStats& copy = library.clone("crawler", "_walker");
    EXPECT_EQ(copy.id, "crawler");
    EXPECT_EQ(copy.color, Color(0.5f, 0.25f, 1));

    // Changes lists, a nested struct and a colour in turn, since any of them shared with the
    // source would show up there.
    copy.traits.push_back("fast");
    copy.flags.clear();
    copy.baseStats.health = 9;
    copy.color.a = 0;
    ActorStats& source = *library.get("_walker");
    EXPECT_THAT(source.traits, ElementsAre("slow"));
    EXPECT_THAT(source.flags, ElementsAre("ant"));
    EXPECT_EQ(source.baseStats.health, 5);
    EXPECT_EQ(source.color.a, 1);

    // Later edits of the source do not reach rows cloned earlier.
    source.traits.push_back("sly");
    EXPECT_THAT(copy.traits, ElementsAre("slow", "fast"));

    // A clone under its source's own id takes the source's place at the end.
    ActorStats& again = library.clone("_walker", "_walker");
    // The copy is made from the row as it stands now, so "sly" is in it. `source` refers to the
    // replaced row and is not used from here on.
    EXPECT_THAT(again.traits, ElementsAre("slow", "sly"));
    std::vector<std::string> order;
    for (const ActorStats* row : library.list) order.push_back(row->id);
    EXPECT_THAT(order, ElementsAre("stone", "crawler", "_walker"));
}

TEST(AssetLibrary, AClonePassesThroughTheLibrarysOwnAdd) {
    TaggingJobs library;
    library.add({{"farmer"}, true, {"sow"}});
    library.clone("reaper", "farmer");
    EXPECT_THAT(library.get("farmer")->tasks, ElementsAre("sow", "tagged"));
    // Two tags: one copied along with the source row, and one from the overridden `add` that
    // `clone` calls. A clone stored without that override would carry only the first.
    EXPECT_THAT(library.get("reaper")->tasks, ElementsAre("sow", "tagged", "tagged"));
}

// Optional links may be empty, but one that names something has to be found. Rows whose id starts
// with an underscore may go without a race, while a default weapon asset is required of every
// species row.
TEST_F(Libraries, EveryIdThatASpeciesOrRaceNamesResolves) {
    const KingdomManager kingdoms;
    for (const ActorStats* species : unitStats.list) {
        SCOPED_TRACE(species->id);
        EXPECT_TRUE(species->raceAsset || species->id.starts_with('_'));
        EXPECT_TRUE(species->kingdom.empty() || kingdoms.getHidden(species->kingdom)) << species->kingdom;
        EXPECT_TRUE(species->jobAsset || species->job.empty());
        EXPECT_TRUE(species->defaultWeaponAsset);
        for (const std::string& id : {species->zombieID, species->growIntoID, species->eggStatsID}) {
            EXPECT_TRUE(id.empty() || unitStats.find(id)) << id;
        }
        for (const auto& id : species->traits) EXPECT_TRUE(traits.find(id)) << id;
        for (const auto& id : species->defaultWeapons) EXPECT_TRUE(items.find(id)) << id;
        for (const auto& id : species->defaultWeaponsMaterial) EXPECT_TRUE(items_material_weapon.find(id)) << id;
    }
    for (const Race* race : raceLibrary.list) {
        for (const auto& id : race->preferred_weapons) EXPECT_TRUE(items.find(id)) << id;
    }
}

TEST_F(Libraries, CivilisedRacesHaveTheirOwnWeaponsRoadsAndGrudges) {
    using Weapons = std::vector<std::pair<const char*, int>>;
    const std::tuple<const char*, RaceID, Weapons, bool, const char*> cases[] = {
        {"human", RaceID::Human, {{"sword", 5}, {"axe", 2}, {"spear", 2}, {"bow", 5}}, true, ""},
        {"orc", RaceID::Orc, {{"axe", 10}, {"spear", 3}, {"bow", 5}}, false, "human,elf,dwarf"},
        {"elf", RaceID::Elf, {{"spear", 5}, {"bow", 10}, {"sword", 2}}, false, "orc,dwarf"},
        {"dwarf", RaceID::Dwarf, {{"hammer", 10}, {"bow", 3}, {"sword", 2}}, true, "orc,elf"},
    };
    for (const auto& [id, raceID, weapons, roads, hates] : cases) {
        SCOPED_TRACE(id);
        const Race& race = *raceLibrary.get(id);
        std::vector<std::string> expected;
        // A weapon's number is how often it stands in the list: for human, 5 swords, 2 axes, 2
        // spears and 5 bows make 14 entries, so an even draw would give a sword 5 times in 14. The
        // order of the groups counts in the comparison too.
        for (const auto& [weapon, count] : weapons) expected.insert(expected.end(), count, weapon);
        EXPECT_EQ(race.raceID, raceID);
        EXPECT_TRUE(race.civilization);
        EXPECT_EQ(race.preferred_weapons, expected);
        EXPECT_EQ(race.buildRoads, roads);
        EXPECT_EQ(race.hateRaces, hates);
        EXPECT_NE(race.color, Color::BLACK);
        EXPECT_EQ(race.colorBorder, race.color.withAlpha(0.6f));
        EXPECT_EQ(race.colorBorderOut, race.color.withAlpha(1));
    }
    // Hatred can run one way: the orc's list names humans, while the human's is empty.
    EXPECT_TRUE(raceLibrary.get("orc")->hates(*raceLibrary.get("human")));
    EXPECT_FALSE(raceLibrary.get("human")->hates(*raceLibrary.get("orc")));
}

TEST_F(Libraries, OtherRacesAreBlackAndShareTheirKinds) {
    for (const Race* race : raceLibrary.list) {
        if (race->civilization) continue;
        SCOPED_TRACE(race->id);
        EXPECT_EQ(race->colorBorderOut, Color::BLACK);
        EXPECT_TRUE(race->preferred_weapons.empty());
        EXPECT_EQ(race->bannerId, "");
        EXPECT_FALSE(race->buildRoads);
    }
    const std::pair<const char*, RaceID> kinds[] = {
        {"boat", RaceID::Special},   {"special", RaceID::Special},         {"_mob", RaceID::Default},
        {"_animal", RaceID::Animal}, {"_predator", RaceID::Animal},        {"_neutralAnimal", RaceID::Animal},
        {"chicken", RaceID::Animal}, {"rabbit", RaceID::Animal},           {"walker", RaceID::ColdOne},
        {"cat", RaceID::Cat},        {"livingHouse", RaceID::LivingHouse}, {"snowman", RaceID::Snowman},
    };
    for (const auto& [id, kind] : kinds) EXPECT_EQ(raceLibrary.get(id)->raceID, kind) << id;
}

// A smith walks the slot's materials from the strongest down and takes the first that the kind lists.
TEST_F(Libraries, ItemKindsAreMadeOfWhatTheirSlotOffers) {
    // Gives the ids in the order just described. The library lists its materials from weakest to
    // strongest, hence the walk from the back, and an id that the kind lists twice comes out once.
    const auto workable = [](const ItemAsset& pKind, const ItemAssetLibrary& pMaterials) {
        std::vector<std::string> ids;
        for (auto material = pMaterials.list.rbegin(); material != pMaterials.list.rend(); ++material) {
            if (std::ranges::count(pKind.materials, (*material)->id)) ids.push_back((*material)->id);
        }
        return ids;
    };
    using Ids = std::vector<std::string>;
    const Ids metals = {"adamantine", "mythril", "steel", "iron", "silver", "bronze", "copper"};
    // The extras follow the metals, so they must be weaker and given in falling strength: stone
    // before wood.
    const auto metalsAnd = [&](Ids pMore) {
        Ids ids = metals;
        ids.insert(ids.end(), pMore.begin(), pMore.end());
        return ids;
    };
    // Listed counts include what a kind takes over from its source: leather and the metals from "_equipment".
    const std::tuple<const char*, const ItemAssetLibrary&, size_t, Ids, const char*, WeaponType> cases[] = {
        {"sword", items_material_weapon, 17, metalsAnd({"stone", "wood"}), "melee", WeaponType::Melee},
        {"spear", items_material_weapon, 17, metalsAnd({"stone", "wood"}), "melee", WeaponType::Melee},
        {"bow", items_material_weapon, 16, metalsAnd({"wood"}), "range", WeaponType::Range},
        {"staff", items_material_weapon, 9, metalsAnd({"wood"}), "melee", WeaponType::Melee},
        {"claws", items_material_weapon, 8, metals, "melee", WeaponType::Melee},
        {"snowball", items_material_weapon, 8, metals, "range", WeaponType::Range},
        {"armor", items_material_armor, 8, metalsAnd({"leather"}), "equipment", WeaponType::Melee},
        {"ring", items_material_accessory, 8, metalsAnd({"bone"}), "equipment", WeaponType::Melee},
        {"pickaxe", items_material_weapon, 0, {}, "", WeaponType::Melee},
    };
    for (const auto& [id, materials, listed, expected, pool, attack] : cases) {
        SCOPED_TRACE(id);
        const ItemAsset& kind = *items.get(id);
        // A sword's 17 are the 8 taken over plus 7 metals, stone and wood. Without the repeats,
        // and without leather, which the weapon materials do not offer, 9 remain. Claws stay at
        // the 8 taken over and end with the 7 metals. The pickaxe lists nothing and so yields
        // nothing.
        EXPECT_EQ(kind.materials.size(), listed);
        EXPECT_EQ(workable(kind, materials), expected);
        EXPECT_EQ(kind.pool, pool);
        EXPECT_EQ(kind.attackType, attack);
    }
}

TEST_F(Libraries, PrefixAndSuffixWeightsAddUpToTheirPools) {
    // Adds up `rarity` for melee, range and equipment, in that order. A row counts in every pool
    // whose name its `pool` text contains, so one row can add to several sums.
    const auto weights = [](const ItemAssetLibrary& pLibrary) {
        std::vector<int> sums;
        for (const char* pool : {"melee", "range", "equipment"}) {
            // Refers into the vector, so it is good only until the next `emplace_back`.
            int& sum = sums.emplace_back();
            for (const ItemAsset* row : pLibrary.list)
                sum += row->pool.find(pool) != std::string::npos ? row->rarity : 0;
        }
        return sums;
    };
    EXPECT_THAT(weights(items_prefix), ElementsAre(144, 106, 142));
    EXPECT_THAT(weights(items_suffix), ElementsAre(56, 55, 54));
}

TEST_F(Libraries, AMineYieldsStoneOreAndGemsByTheirRates) {
    std::vector<std::string> pool;
    for (const ResourceAsset* resource : resources.poolMine) pool.push_back(resource->id);
    std::vector<std::string> expected(25, "stone");
    expected.insert(expected.end(), 5, "ore");
    expected.push_back("gems");
    // Order and repeats count: an even draw from these 31 entries would give stone 25 times in 31,
    // ore 5 times and gems once.
    EXPECT_EQ(pool, expected);
}
