/*
 * Sows zones of small painted maps and checks which plants come up, how many trees a zone takes,
 * and whether the law can hold growth back. The first two tests call tryGrowTree themselves, so
 * they run no frames. The last one calls nothing but frames, and so covers growth that the world
 * starts on its own.
 */
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/Building.h"
#include "support/TestWorld.h"
#include "world/tiles/ZoneCalculator.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Tries every tile of the zone, and names what has come up.
std::set<std::string> sowZone(int pX, int pY, bool pOnStart = false) {
    std::set<std::string> plants;
    for (WorldTile* tile : world().zoneCalculator->getZone(pX, pY)->tiles) {
        world().tryGrowTree(*tile, pOnStart);
        if (tile->building) plants.insert(tile->building->stats->name);
    }
    return plants;
}

} // namespace

TEST(Trees, TheGroundChoosesWhatGrows) {
    TestWorld map("sand");
    map.paint("shallow_waters", {8, 8, 1, 1});
    map.paint("forest", {64, 8, 8, 8});
    map.paint("forest_soil_frozen", {80, 8, 8, 8});
    map.paint("grass", {96, 8, 8, 8});

    // Zones are 8 tiles a side: zone (2, 2) begins at tile (16, 16), and the forest painted at x
    // 64 is zone (8, 1).
    EXPECT_THAT(sowZone(2, 2), IsEmpty()) << "too far from the water for palms, too near for cacti";
    EXPECT_THAT(sowZone(1, 1), ElementsAre("palm"));
    EXPECT_THAT(sowZone(4, 4), ElementsAre("cacti"));
    EXPECT_THAT(sowZone(8, 1), ElementsAre("tree"));
    EXPECT_THAT(sowZone(10, 1), ElementsAre("pine"));
    EXPECT_THAT(sowZone(12, 1), IsEmpty());
    EXPECT_THAT(sowZone(12, 1, /*pOnStart=*/true), ElementsAre("fruit_bush"));
}

TEST(Trees, AZoneFullOfTreesStillHasRoomForABush) {
    TestWorld map("forest");
    sowZone(1, 1);
    const TileZone& zone = *map.tile(8, 8).zone;
    EXPECT_EQ(zone.trees.size(), 4U);

    // Tile (14, 14) lies in zone (1, 1), the one just filled with trees.
    world().tryGrowTree(map.tile(14, 14), false, false, false, BuildingLibrary::get("fruit_bush"));
    EXPECT_EQ(zone.food.size(), 1U);
}

TEST(Trees, ComeUpByThemselvesWhileTheLawAllows) {
    TestWorld map("forest");
    world().worldLaws->world_law_grow_trees.boolVal = false;
    map.frames(100);
    // The law is off first, so that the empty list is also the starting point for the second half.
    EXPECT_THAT(world().buildingsList, IsEmpty());

    world().worldLaws->world_law_grow_trees.boolVal = true;
    map.frames(100);
    EXPECT_GT(world().buildingsList.size(), 10U);
}
