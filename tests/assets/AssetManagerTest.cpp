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
#include "assets/items/ItemAsset.h"
#include "powers/PowerLibrary.h"
#include "support/LibrariesTest.h"
#include "world/tiles/TileType.h"

#include <gmock/gmock.h>

using namespace AssetManager;
using testing::ElementsAre;
using Libraries = LibrariesTest;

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

TEST(AssetLibrary, ARowWithATakenIdReplacesTheOldOneAtTheEnd) {
    ActorJobLibrary library;
    library.init();
    const size_t rows = library.list.size();
    library.define("unit", "bee", [](ActorJob& pJob) { pJob.tasks.push_back("wait"); });
    EXPECT_EQ(library.list.size(), rows);
    EXPECT_EQ(library.list.back(), library.get("unit"));
    EXPECT_THAT(library.get("unit")->tasks, ElementsAre("pollinate", "wait"));
    EXPECT_THAT(library.get("bee")->tasks, ElementsAre("pollinate"));
}

TEST_F(Libraries, EveryIdThatASpeciesOrRaceNamesResolves) {
    for (const ActorStats* species : unitStats.list) {
        SCOPED_TRACE(species->id);
        EXPECT_TRUE(species->raceAsset || species->id.starts_with('_'));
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

TEST_F(Libraries, ASpeciesKeepsWhatItDoesNotChangeOfItsSource) {
    const ActorStats& baby = *unitStats.get("baby_dwarf");
    EXPECT_EQ(baby.baseStats.speed, 10);
    EXPECT_EQ(baby.baseStats.health, 200);
    EXPECT_EQ(baby.baseStats.accuracy, 90);
    EXPECT_EQ(baby.raceAsset->raceID, RaceID::Dwarf);
    EXPECT_EQ(unitStats.get("unit_dwarf")->baseStats.speed, 30);
    EXPECT_TRUE(unitStats.get("worm")->hasAntFlag);
    EXPECT_EQ(unitStats.get("worm")->color.a, 0);
}

TEST_F(Libraries, SpeciesGatherTraitsFromSourceZombieFormAndSize) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"unit_human", {}},
        {"baby_elf", {"weightless", "peaceful"}},
        {"zombie_dragon",
         {"immortal", "regeneration", "strong_minded", "zombie", "immortal", "acid_blood", "acid_proof"}},
        {"chick", {"peaceful", "weightless", "weightless"}},
        {"piranha", {"immortal", "weightless"}},
        {"egg_chicken", {"strong_minded", "immune"}},
        {"zombie_cat", {"weightless", "zombie", "immortal"}},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(unitStats.get(id)->traits, expected) << id;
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
    const auto workable = [](const ItemAsset& pKind, const ItemAssetLibrary& pMaterials) {
        std::vector<std::string> ids;
        for (auto material = pMaterials.list.rbegin(); material != pMaterials.list.rend(); ++material) {
            if (std::ranges::count(pKind.materials, (*material)->id)) ids.push_back((*material)->id);
        }
        return ids;
    };
    using Ids = std::vector<std::string>;
    const Ids metals = {"adamantine", "mythril", "steel", "iron", "silver", "bronze", "copper"};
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
        EXPECT_EQ(kind.materials.size(), listed);
        EXPECT_EQ(workable(kind, materials), expected);
        EXPECT_EQ(kind.pool, pool);
        EXPECT_EQ(kind.attackType, attack);
    }
}

TEST_F(Libraries, PrefixAndSuffixWeightsAddUpToTheirPools) {
    const auto weights = [](const ItemAssetLibrary& pLibrary) {
        std::vector<int> sums;
        for (const char* pool : {"melee", "range", "equipment"}) {
            int& sum = sums.emplace_back();
            for (const ItemAsset* row : pLibrary.list)
                sum += row->pool.find(pool) != std::string::npos ? row->rarity : 0;
        }
        return sums;
    };
    EXPECT_THAT(weights(items_prefix), ElementsAre(144, 106, 142));
    EXPECT_THAT(weights(items_suffix), ElementsAre(56, 55, 54));
}
