#include "assets/buildings/BuildingLibrary.h"

#include "assets/buildings/BuildingMapIcon.h"
#include "platform/graphics/Sprite.h"
#include "support/LibrariesTest.h"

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
    const Sprite sprite{.texture = &atlas, .area = {1, 1, 2, 1}};
    const BuildingMapIcon icon(&sprite);
    EXPECT_EQ(icon.getColor(0, 0, false), (Color32{255, 101, 0, 255}));
    EXPECT_EQ(icon.getColor(0, 0, true), (Color32{178, 70, 0, 255}));
    for (int x : {-1, 1, 2}) EXPECT_EQ(icon.getColor(x, 0, false), Color32{}) << x;
    EXPECT_EQ(BuildingMapIcon(nullptr).getColor(0, 0, false), Color32{});
}
