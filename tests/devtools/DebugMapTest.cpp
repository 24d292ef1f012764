/*
 * Builds the debug map on an empty test world and checks which buildings stand on it, where, and
 * in what state.
 */
#include "devtools/DebugMap.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <gtest/gtest.h>

TEST(DebugMap, PlacesOneFinishedBuildingOfEveryTemplateButTheVariantsAndStandsStill) {
    TestWorld map("clear", "standard", 1);
    DebugMap::makeDebugMap(world());

    ASSERT_EQ(world().buildingsList.size(), 87u);
    EXPECT_TRUE(Config::paused);
    const Building& first = *world().buildingsList.front();
    EXPECT_EQ(first.currentTile, &map.tile(30, 10));
    EXPECT_EQ(first.stats, BuildingLibrary::list.front());
    // The rows lie 10 tiles apart. The first building stands at x 30, while the tenth is already
    // in the second row, at x 10.
    EXPECT_EQ(world().buildingsList[9]->currentTile, &map.tile(10, 20)) << "the second row";
    for (const auto& building : world().buildingsList) {
        // A '!' in the name marks a variant template, none of which may be placed.
        EXPECT_EQ(building->stats->name.find('!'), std::string::npos);
        EXPECT_FALSE(building->data.underConstruction) << building->stats->name;
        EXPECT_EQ(building->kingdom->id, "nature");
    }
    // Away from the buildings, some of which change the ground they stand on.
    EXPECT_EQ(map.typeAt(0, 0), "grass");
    EXPECT_EQ(map.typeAt(250, 250), "grass");
}
