#include "assets/AssetManager.h"

#include "assets/ProjectileAsset.h"
#include "assets/ResourceAsset.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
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

TEST_F(Libraries, CivilisedRacesHaveTheirOwnWeaponsAndGrudges) {
    const Race& human = *raceLibrary.get("human");
    const Race& orc = *raceLibrary.get("orc");
    EXPECT_EQ(human.preferred_weapons.size(), 14u);
    EXPECT_EQ(orc.preferred_weapons.size(), 18u);
    EXPECT_TRUE(orc.hates(human));
    EXPECT_FALSE(human.hates(orc));
    EXPECT_EQ(orc.colorBorder, orc.color.withAlpha(0.6f));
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

TEST_F(Libraries, AMineYieldsStoneOreAndGemsByTheirRates) {
    std::vector<std::string> pool;
    for (const ResourceAsset* resource : resources.poolMine) pool.push_back(resource->id);
    std::vector<std::string> expected(25, "stone");
    expected.insert(expected.end(), 5, "ore");
    expected.push_back("gems");
    EXPECT_EQ(pool, expected);
}
