/*
 * Exercises single tiles, the zones that group them, and the buildings that stand on them. Most
 * tests build a small `TestWorld`, paint rectangles of a named type and then read back both the
 * tile and the totals its zone keeps. Those totals are updated as tiles change, so many checks
 * look for a tile counted twice or left behind. Tables of cases cover fire, chunk marking,
 * terraforming and building placement; where one world serves several cases, repainting has to
 * clear what the previous case left.
 */
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/AwakeBuildings.h"
#include "civilisation/buildings/Building.h"
#include "platform/core/Time.h"
#include "platform/scene/Tween.h"
#include "support/TestWorld.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/TileDictionary.h"
#include "world/tiles/ZoneCalculator.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The map is 128 tiles wide and high, and zones are 8 by 8, which gives 16 zones a side with
// indexes 0 to 15. Tile (12, 20) therefore lies in zone (12 / 8, 20 / 8) = (1, 2). Coordinates
// outside either grid yield null instead of wrapping round.
TEST(Tiles, TheGridItsNeighboursAndItsZonesHangTogether) {
    TestWorld test;
    EXPECT_EQ(world().GetTile(128, 0), nullptr);
    EXPECT_EQ(world().GetTile(0, -1), nullptr);
    EXPECT_EQ(world().GetTile(127, 127)->data.tile_id, 128 * 128 - 1);

    const WorldTile& corner = test.tile(127, 127);
    EXPECT_TRUE(corner.world_edge);
    // A corner has two straight neighbours and one diagonal, so the list with diagonals holds
    // three. Off-map places are left out, not stored as null, which means an index names a fixed
    // direction only away from the edge.
    EXPECT_EQ(corner.neighbours.size(), 2u);
    EXPECT_EQ(corner.neighboursAll.size(), 3u);
    EXPECT_EQ(test.tile(5, 5).neighbours[2], &test.tile(5, 4)) << "left, right, down, up";
    EXPECT_FALSE(test.tile(5, 5).world_edge);

    ZoneCalculator& zones = *world().zoneCalculator;
    EXPECT_EQ(zones.getZone(16, 0), nullptr);
    const TileZone& last = *zones.getZone(15, 15);
    EXPECT_TRUE(last.world_edge);
    EXPECT_EQ(last.neighbours.size(), 2u);
    EXPECT_EQ(last.neighboursAll.size(), 3u);
    const TileZone& first = *zones.getZone(0, 0);
    EXPECT_EQ(first.tiles[0], &test.tile(0, 0));
    // Tiles within a zone are stored column by column: y advances before x.
    EXPECT_EQ(first.tiles[1], &test.tile(0, 1));
    EXPECT_EQ(first.centerTile, &test.tile(4, 4));
    EXPECT_EQ(test.tile(12, 20).zone, zones.getZone(1, 2));
}

TEST(Tiles, WritingATypeResetsTheTileAndKeepsItsZoneCounted) {
    TestWorld test("sand");
    WorldTile& tile = test.tile(3, 3);
    TileZone& zone = *tile.zone;
    tile.health = 2;
    ASSERT_TRUE(tile.setFire(true));
    // Writing the type the tile already has is not skipped. It still restores health and puts out
    // the fire, and it must leave the tile listed once, so the zone keeps 64 tiles of the type and
    // not 65.
    tile.setTileType(tile.Type());
    EXPECT_EQ(tile.health, WorldTile::DEFAULT_HEALTH);
    EXPECT_FALSE(tile.data.fire);
    EXPECT_EQ(zone.tilesOnFire, 0);
    EXPECT_EQ(zone.tilesOfType(tile.Type()).size(), 64u);

    // One tile changes sides: ground drops from 64 to 63 and water rises from 0 to 1. The lists by
    // type have to follow, with the tile leaving the sand list and entering the other.
    test.paint("shallow_waters", {3, 3, 1, 1});
    EXPECT_EQ(zone.tilesWithGround, 63);
    EXPECT_EQ(zone.tilesWithWater, 1);
    EXPECT_EQ(zone.tilesOfType(*TileType::get("sand")).size(), 63u);
    EXPECT_EQ(zone.tilesOfType(tile.Type()), std::vector<WorldTile*>{&tile});

    // Heights outside 0 to 255 are clamped, not wrapped: 300 becomes 255 and -5 becomes 0.
    tile.setHeight(300);
    EXPECT_EQ(tile.Height(), 255);
    tile.setHeight(-5);
    EXPECT_EQ(tile.Height(), 0);
}

TEST(Tiles, TheSixthVisitOfABeeSowsFlowers) {
    TestWorld test("grass");
    // Flowers are counted over the whole map, so the check does not depend on which tile receives
    // them.
    const auto flowers = [] {
        return std::count_if(world().tilesList.begin(), world().tilesList.end(),
                             [](const WorldTile& pTile) { return pTile.Type().flowers; });
    };
    WorldTile& tile = test.tile(40, 40);
    for (int visit = 0; visit < 5; ++visit) tile.pollinate();
    EXPECT_EQ(flowers(), 0);
    tile.pollinate();
    EXPECT_EQ(flowers(), 1);
    // The counter starts again from 0 once flowers are sown, so the next ones need another full
    // round of visits.
    EXPECT_EQ(tile.pollinated, 0);
}

// `catches` is what `setFire` returns, and `burns` is the state afterwards. They can differ:
// forced fire on frozen soil is accepted and thaws it to soil, yet that change of type leaves no
// fire burning. Without force, sand refuses, while grass needs none.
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
        // The cases share one tile, and the first leaves it alight. Painting has to clear that
        // fire from the zone's count too, or the following case would find 1 instead of 0.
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
    // Changing one land type for another keeps the marks. Turning to ocean sets them to 0, and
    // `setBurned` has no effect there afterwards.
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
        // The first paint may mark chunks itself, so `settle()` has to clear them before the
        // change being measured.
        test.settle();
        test.paint(to, {40, 40, 1, 1});
        EXPECT_EQ(world().mapChunkManager->dirtyChunks.size(), marked) << from << " to " << to;
    }
}

// Each case puts a building on grass, changes the ground under it with a preset, and lets time
// pass before judging. The outcome depends on the new type, the preset and the building's kingdom
// together: a tumor survives `tumor_attack` on soil, but the same change fells it once its kingdom
// is null.
TEST(Tiles, WhatATileBecomesDecidesTheFateOfItsBuilding) {
    enum Fate { Stands, Falls };
    const struct {
        const char* building;
        bool withoutKingdom;
        const char* preset;
        const char* becomes;
        Fate fate;
    } cases[] = {
        // Only the named kingdom is spared, and having none is not being it.
        {"tumor", false, "tumor_attack", "soil", Stands},
        {"tumor", true, "tumor_attack", "soil", Falls},
        {"tree", false, "tumor_attack", "grass", Falls},
        {"tumor", false, "destroy_life", "soil", Falls},
        {"tree", false, "destroy_life", "grass", Stands},
        {"volcano", false, "water_fill", "shallow_waters", Stands},
        {"tumor", false, "water_fill", "shallow_waters", Falls},
        // Where a building may stand at all counts before anything the preset says.
        {"tree", false, "nothing", "soil", Falls},
        {"tree", false, "nothing", "sand", Falls},
        {"tree", false, "nothing", "forest", Stands},
        {"tumor", false, "nothing", "deep_ocean", Falls},
    };

    for (const auto& [name, withoutKingdom, preset, becomes, fate] : cases) {
        SCOPED_TRACE(fmt::format("{} to {} by {}", name, becomes, preset));
        TestWorld test("grass");
        WorldTile& tile = test.tile(40, 40);
        const Handle<Building> building = world().addBuilding(*BuildingLibrary::get(name), tile);
        ASSERT_TRUE(building);
        if (withoutKingdom) building->setKingdom(nullptr);

        world().terraformTile2(tile, *TileType::get(becomes), *AssetManager::terraform.get(preset));
        // A building may take time to fall, so two seconds are simulated in fixed steps. Destroyed
        // objects are freed at the end of each step, after buildings and tweens have been updated.
        for (float time = 0; time < 2; time += Time::FIXED_STEP) {
            world().awakeBuildings->update(Time::FIXED_STEP);
            Tween::updateAll(Time::FIXED_STEP);
            freeDestroyedObjects();
        }
        // The handle turns false once its building is freed, so it is tested before `isRuin()` is
        // called. A ruin still on the map counts as fallen as well.
        EXPECT_EQ(building && !building->isRuin() ? Stands : Falls, fate);
    }
}

TEST(Tiles, ABuildingFitsOnWhatGivesWayToIt) {
    const struct {
        const char* ground;
        const char* standing;
        const char* building;
        bool fits;
    } cases[] = {
        {"grass", nullptr, "well", true},
        {"shallow_waters", nullptr, "well", false},
        {"grass", "ruins_small", "well", true},
        // Wild growth gives way to what matters more, and only to that.
        {"grass", "tree", "bonfire", true},
        {"grass", "tree", "tree", false},
        {"grass", "tumor", "well", false},
        {"grass", "tumor", "tree_dead", true},
    };

    for (const auto& [ground, standing, building, fits] : cases) {
        // `standing` is null where the tile starts empty, so a word is put in its place: a null C
        // string cannot be formatted.
        SCOPED_TRACE(fmt::format("{} on {} with {}", building, ground, standing ? standing : "nothing"));
        TestWorld test(ground);
        WorldTile& tile = test.tile(40, 40);
        if (standing) {
            ASSERT_TRUE(world().addBuilding(*BuildingLibrary::get(standing), tile));
        }
        EXPECT_EQ(tile.canBuildOn(*BuildingLibrary::get(building)), fits);
    }
}

TEST(Tiles, ATileQueuedAsANeighbourStillQueuesItsOwn) {
    TestWorld test;
    // Taking the list away is not enough, because the `dirty` flag is kept on each tile. Both are
    // reset so that the paint below starts with nothing queued.
    for (WorldTile* tile : std::exchange(world().tilesDirty, {})) tile->dirty = false;

    test.paint("sand", {5, 5, 1, 2});
    // The strip covers (5, 5) and (5, 6). By the time (5, 6) is painted it is already queued as a
    // neighbour of (5, 5), and it must still queue (5, 7), which lies outside the strip.
    EXPECT_TRUE(test.tile(5, 7).dirty);
    EXPECT_EQ(world().tilesDirty.size(), 4u);
}

TEST(Zones, ASiteNeedsGroundAllOverAndLavaStopsGrowth) {
    TestWorld test("grass");
    // Zone (1, 1) covers tiles 8 to 15 on both axes, so the tile at (9, 9) painted below is inside
    // it. One lava tile out of 64 is enough to rule the zone out.
    const TileZone& zone = *world().zoneCalculator->getZone(1, 1);
    EXPECT_TRUE(zone.canPlaceCityHere());

    test.paint("lava3", {9, 9, 1, 1});
    EXPECT_FALSE(zone.canPlaceCityHere());
    EXPECT_FALSE(zone.goodForExpansion());

    test.paint("hills", {9, 9, 1, 1});
    EXPECT_TRUE(zone.canPlaceCityHere());
    EXPECT_TRUE(zone.goodForExpansion());
    // Hills are ground, so the zone qualifies again, but that one tile cannot be farmed: 64 - 1 =
    // 63.
    EXPECT_EQ(zone.countCanBeFarms(), 63);
}

// Runs the same random additions, removals and clears on a `std::set` and compares after every
// step. Drawing from a small pool of tiles makes repeated additions and removals of absent tiles
// common, and the return values must report those as false.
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
        // Copying into a set drops the order, so nothing here fixes the order in which a
        // `TileDictionary` is walked.
        ASSERT_EQ(std::set<const WorldTile*>(tiles.begin(), tiles.end()), expected);
    }
}

} // namespace
