#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/processes/RoadsCalculator.h"

#include <gmock/gmock.h>

namespace {

/// Lays road tiles and registers them, as a road builder that wants to know its networks would.
void layRoad(TestWorld& pMap, std::initializer_list<Vec2i> pTiles) {
    for (Vec2i at : pTiles) {
        pMap.paint("road", {at.x, at.y, 1, 1});
        pMap.tile(at.x, at.y).setRoad();
    }
}

int networkOf(TestWorld& pMap, int pX, int pY) {
    const RoadIsland* island = pMap.tile(pX, pY).roadIsland;
    return island ? island->id : -1;
}

} // namespace

TEST(Roads, TouchingRoadsAreOneNetworkAndOnlyAChangedNetworkIsRebuilt) {
    TestWorld map("soil");
    layRoad(map, {{10, 10}, {11, 11}, {12, 11}, {30, 30}, {31, 30}});
    map.frames(1);
    EXPECT_EQ(world().roadsCalculator->islands.size(), 2U);
    EXPECT_EQ(networkOf(map, 10, 10), networkOf(map, 12, 11)) << "a corner joins";
    EXPECT_NE(networkOf(map, 10, 10), networkOf(map, 30, 30));

    const RoadIsland* untouched = map.tile(30, 30).roadIsland;
    const int untouchedID = untouched->id;
    map.paint("soil", {11, 11, 1, 1});
    map.tile(11, 11).setRoad();
    map.frames(1);
    EXPECT_EQ(networkOf(map, 11, 11), -1);
    EXPECT_NE(networkOf(map, 10, 10), networkOf(map, 12, 11)) << "cut in two";
    EXPECT_EQ(map.tile(30, 30).roadIsland, untouched);
    EXPECT_EQ(untouched->id, untouchedID);
    EXPECT_EQ(world().roadsCalculator->islands.size(), 3U);

    // A new tile beside a network that did not change is a network of its own.
    layRoad(map, {{32, 30}});
    map.frames(1);
    EXPECT_NE(networkOf(map, 32, 30), untouchedID);
    EXPECT_EQ(networkOf(map, 31, 30), untouchedID);
}

TEST(Roads, ANewWorldHasNoNetworks) {
    TestWorld map("soil");
    layRoad(map, {{5, 5}, {6, 5}});
    map.frames(1);
    ASSERT_NE(map.tile(5, 5).roadIsland, nullptr);

    // Of the same size, so that the old tiles are the new ones.
    Config::customMapSizeDefault = "tiny";
    world().generateNewMap("clear");
    EXPECT_THAT(world().roadsCalculator->islands, testing::IsEmpty());
    EXPECT_EQ(map.tile(5, 5).roadIsland, nullptr);
}
