/*
 * Checks the random tile a city offers one of its walkers: none while the walker stands by the
 * drowned zones, and dry land of its own city once it has been moved far outside.
 */
#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "creatures/tasks/ActorTool.h"
#include "support/TestWorld.h"
#include "world/tiles/TileZone.h"

#include <gtest/gtest.h>

TEST(CitySearches, AWalkInTheCityStaysNearWhenItCanAndFindsNoDryLandBeyond) {
    TestWorld map("soil");
    City& city = *world().buildNewCity(*map.tile(20, 20).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    // The city's two western columns of zones drown; the eastern one stays dry.
    map.paint("deep_ocean", {8, 8, 16, 24});
    map.settle();
    Actor& walker = *world().createNewUnit("unit_human", &map.tile(9, 9));
    city.addNewUnit(walker);

    // Repeated twenty times because the choice is random, and a single draw could miss a wrong
    // tile.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ActorTool::getRandomZoneTile(walker), nullptr);

    walker.spawnOn(map.tile(60, 60));
    for (int i = 0; i < 20; ++i) {
        const WorldTile* tile = ActorTool::getRandomZoneTile(walker);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->zone->city.get(), &city);
        EXPECT_FALSE(tile->Type().liquid);
    }
}
