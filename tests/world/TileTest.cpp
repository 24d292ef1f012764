#include "assets/TerraformOptions.h"
#include "support/TestWorld.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/TileDictionary.h"
#include "world/tiles/ZoneCalculator.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(Tiles, FireTakesWhatBurnsAndIsCountedOnce) {
    const struct {
        const char* type;
        bool force;
        bool catches;
        const char* becomes;
        bool burns;
    } cases[] = {
        {"grass", false, true, "soil", true},
        // Lowered twice, and the second change puts the fire out.
        {"grass_flowers", false, true, "soil", false},
        {"sand", false, false, "sand", false},
        {"sand", true, true, "sand", true},
        {"soil_frozen", true, true, "soil", false},
        {"shallow_waters", true, false, "shallow_waters", false},
    };

    TestWorld test;
    for (const auto& [type, force, catches, becomes, burns] : cases) {
        SCOPED_TRACE(type);
        test.paint(type, {5, 5, 1, 1});
        WorldTile& tile = test.tile(5, 5);
        EXPECT_EQ(tile.setFire(force), catches);
        EXPECT_EQ(tile.Type().name, becomes);
        EXPECT_EQ(tile.data.fire, burns);
        EXPECT_EQ(tile.zone->tilesOnFire, burns ? 1 : 0);
    }
}

TEST(Tiles, BurnMarksStayOnLandAndSinkWithIt) {
    TestWorld test("soil");
    WorldTile& tile = test.tile(5, 5);
    tile.setBurned();
    test.paint("sand", {5, 5, 1, 1});
    EXPECT_GE(tile.burned_stages, 21);
    test.paint("deep_ocean", {5, 5, 1, 1});
    EXPECT_EQ(tile.burned_stages, 0);
    tile.setBurned();
    EXPECT_EQ(tile.burned_stages, 0);
}

TEST(Tiles, OnlyAChangeOfLayerOrRocksMarksChunks) {
    const struct {
        const char* from;
        const char* to;
        size_t marked;
    } cases[] = {{"sand", "shallow_waters", 5}, {"hills", "mountains", 0}, {"soil", "hills", 5}, {"sand", "grass", 0}};

    TestWorld test;
    for (const auto& [from, to, marked] : cases) {
        test.paint(from, {40, 40, 1, 1});
        test.settle();
        test.paint(to, {40, 40, 1, 1});
        EXPECT_EQ(world().mapChunkManager->dirtyChunks.size(), marked) << from << " to " << to;
    }
}

TEST(Tiles, ATileQueuedAsANeighbourStillQueuesItsOwn) {
    TestWorld test;
    for (WorldTile* tile : std::exchange(world().tilesDirty, {})) tile->dirty = false;

    test.paint("sand", {5, 5, 1, 2});
    EXPECT_TRUE(test.tile(5, 7).dirty);
    EXPECT_EQ(world().tilesDirty.size(), 4u);
}

TEST(Zones, ASiteNeedsGroundAllOverAndLavaStopsGrowth) {
    TestWorld test("grass");
    const TileZone& zone = *world().zoneCalculator->getZone(1, 1);
    EXPECT_TRUE(zone.canPlaceCityHere());

    test.paint("lava3", {9, 9, 1, 1});
    EXPECT_FALSE(zone.canPlaceCityHere());
    EXPECT_FALSE(zone.goodForExpansion());

    test.paint("hills", {9, 9, 1, 1});
    EXPECT_TRUE(zone.canPlaceCityHere());
    EXPECT_TRUE(zone.goodForExpansion());
    EXPECT_EQ(zone.countCanBeFarms(), 63);
}

TEST(TileDictionary, AgreesWithAPlainSet) {
    TestWorld test;
    TileDictionary tiles;
    std::set<const WorldTile*> expected;
    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        WorldTile& tile = test.tile(random.range(0, 50), 0);
        if (i % 500 == 0) {
            tiles.clear();
            expected.clear();
        } else if (random.value() < 0.5f) {
            ASSERT_EQ(tiles.add(tile), expected.insert(&tile).second);
        } else {
            ASSERT_EQ(tiles.remove(tile), expected.erase(&tile) == 1);
        }
        ASSERT_EQ(std::set<const WorldTile*>(tiles.begin(), tiles.end()), expected);
    }
}

} // namespace
