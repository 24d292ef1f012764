/*
 * Checks the finished building table for what its rows took over from the rows they were copied
 * from, and for the upgrade links between them. Rows are fetched by name and compared with fixed
 * values or with a related row. The map icon is tested apart, on a texture made by hand, and needs
 * none of the loaded libraries.
 */
#include "assets/buildings/BuildingLibrary.h"

#include "assets/buildings/BuildingMapIcon.h"
#include "platform/graphics/Sprite.h"
#include "support/LibrariesTest.h"

#include <tuple>

using BuildingTemplates = LibrariesTest;

TEST_F(BuildingTemplates, UpgradeChainsStayWithTheirRaceAndEnd) {
    const std::pair<const char*, const char*> cases[] = {
        {"0wheat", "1wheat 2wheat 3wheat 4wheat "},
        {"tent_human", "1house_human 2house_human 3house_human 4house_human 5house_human "},
        {"tent_orc", "house_orc 1house_orc 2house_orc 3house_orc 4house_orc 5house_orc "},
        {"hall_elf", "1hall_elf 2hall_elf "},
    };
    for (const auto& [first, expected] : cases) {
        std::string chain;
        // The walk begins at the first upgrade, so the starting building is not in the text, and
        // it ends at a template without an upgrade. A loop in the chain would keep the test
        // running for ever.
        for (auto* stage = BuildingLibrary::get(first)->upgradeTemplate; stage; stage = stage->upgradeTemplate)
            chain += stage->name + " ";
        EXPECT_EQ(chain, expected);
    }
    const BuildingAsset& house = *BuildingLibrary::get("5house_dwarf");
    EXPECT_EQ(house.kind, BuildingType::House);
    EXPECT_EQ(house.fundament, (BuildingFundament{3, 3, 2, 0}));
    EXPECT_EQ(house.baseStats.health, 400);
    EXPECT_EQ(house.baseStats.size, 2);
}

TEST(BuildingMapIcon, DarkensRuinsAndIsClearWhereNothingIsDrawn) {
    Texture atlas(Image(3, 2, {9, 9, 9, 255}));
    atlas.image.at(1, 1) = {255, 101, 0, 255};
    atlas.image.at(2, 1) = {50, 50, 50, 0};
    // The sprite covers two pixels of the atlas, starting at (1, 1), so icon pixel 0 is the orange
    // one and pixel 1 the one with alpha 0. The grey around them would show up if the icon read
    // past its own area.
    const Sprite sprite{.texture = &atlas, .area = {1, 1, 2, 1}};
    const BuildingMapIcon icon(&sprite);
    EXPECT_EQ(icon.getColor(0, 0, false), (Color32{255, 101, 0, 255}));
    // The ruin colours fit seven tenths cut down to a whole number: 255 gives 178.5 and so 178,
    // 101 gives 70.7 and so 70. Alpha stays at 255.
    EXPECT_EQ(icon.getColor(0, 0, true), (Color32{178, 70, 0, 255}));
    // -1 and 2 lie outside the sprite; 1 is inside but transparent, and its stored 50s must not
    // come through.
    for (int x : {-1, 1, 2}) EXPECT_EQ(icon.getColor(x, 0, false), Color32{}) << x;
    EXPECT_EQ(BuildingMapIcon(nullptr).getColor(0, 0, false), Color32{});
}

TEST_F(BuildingTemplates, ClonesCarryWhatTheirSourceHeldWhenCopied) {
    // Adding or dropping a template has to be matched here.
    EXPECT_EQ(BuildingLibrary::list.size(), 90u);

    struct Deposit {
        const char* name;
        int amount;
        bool destroyOnWater;
    };
    for (const auto& [name, amount, destroyOnWater] :
         {Deposit{"stone", 100, false}, Deposit{"stone_m", 50, false}, Deposit{"stone_s", 20, false},
          Deposit{"ore_deposit", 100, true}, Deposit{"gold_m", 300, true}, Deposit{"gold_s", 100, true}}) {
        const BuildingAsset& deposit = *BuildingLibrary::get(name);
        EXPECT_EQ(deposit.resourceAmount, amount) << name;
        EXPECT_EQ(deposit.destroyOnWater, destroyOnWater) << name;
        EXPECT_EQ(deposit.ruinsTemplate, nullptr) << name;
    }

    // Ruins come from the dead tree, which came from the tree: they keep its ground and the dead tree's toughness.
    const BuildingAsset& ruins = *BuildingLibrary::get("ruins_medium");
    EXPECT_TRUE(ruins.isRuin && ruins.spawnRats && ruins.ignoreBuildings);
    EXPECT_EQ(ruins.baseStats.health, 1000);
    EXPECT_EQ(ruins.canBePlacedOnlyOn, BuildingLibrary::get("tree")->canBePlacedOnlyOn);
    EXPECT_EQ(ruins.fundament, (BuildingFundament{2, 2, 1, 0}));

    // The dock of another race looks like the human one on the map, but casts its own shadow.
    const BuildingAsset& docks = *BuildingLibrary::get("docks_dwarf");
    EXPECT_EQ(docks.mapIconId, BuildingLibrary::get("docks_human")->mapIconId);
    EXPECT_EQ(docks.shadowID, "docks_dwarf");

    // A later change to the source leaves an earlier copy alone: the wheat's first stage alone sits lower.
    EXPECT_EQ(BuildingLibrary::get("0wheat")->orderInLayer, -2);
    EXPECT_EQ(BuildingLibrary::get("1wheat")->orderInLayer, 0);
    const BuildingAsset& hall = *BuildingLibrary::get("2hall_orc");
    EXPECT_EQ(std::make_tuple(hall.cost.wood, hall.cost.stone, hall.cost.metals, hall.cost.gold),
              std::make_tuple(0, 15, 1, 100));
    EXPECT_EQ(hall.housing, 3);
    EXPECT_FALSE(hall.burnable || hall.canBeUpgraded);
    const BuildingAsset& flame = *BuildingLibrary::get("flameTower");
    EXPECT_EQ(flame.kingdom, "demons");
    EXPECT_EQ(flame.baseStats.health, 1000);
    EXPECT_TRUE(flame.canBeLiving && flame.canBePlacedOnRocks && !flame.burnable && !flame.iceTower);
}
