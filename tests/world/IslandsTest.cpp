/*
 * Checks islands, the bodies of connected tiles of one layer, and the walks that depend on them.
 * Most tests paint tiles, call settle() so that the recalculation takes the change in, and then
 * read islands through the tiles. The random tests compare the outcome with a flood fill over the
 * tiles alone, while the small maps pin down single rules such as corners, bounds and size limits.
 * The path tests at the end use the same flood fill to decide where a route must exist.
 */
#include "assets/creatures/ActorStats.h"
#include "devtools/ConsistencyCheck.h"
#include "support/TestWorld.h"
#include "world/DebugConfig.h"
#include "world/paths/AStarFinder.h"
#include "world/paths/CachedRaycastIslands.h"
#include "world/paths/PathfinderTools.h"
#include "world/paths/RegionPathFinder.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/ZoneCalculator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

/// For each tile, the lowest tile id that it can reach over its own layer.
std::vector<int> partitionByFloodFill() {
    std::vector<int> bodies(world().tilesList.size(), -1);
    for (WorldTile& seed : world().tilesList) {
        std::vector<WorldTile*> open{&seed};
        while (!open.empty()) {
            WorldTile& tile = *open.back();
            open.pop_back();
            // The check comes when a tile is taken out, so a tile may be queued by several
            // neighbours and is still labelled once. A seed that belongs to an earlier body drops
            // out here at once.
            if (bodies[tile.data.tile_id] != -1 || tile.Type().layerType != seed.Type().layerType) continue;
            bodies[tile.data.tile_id] = seed.data.tile_id;
            open.insert(open.end(), tile.neighbours.begin(), tile.neighbours.end());
        }
    }
    return bodies;
}

/// For each tile, the lowest tile id of its island.
std::vector<int> partitionByIslands() {
    std::map<const TileIsland*, int> firstTiles;
    std::vector<int> bodies;
    for (const WorldTile& tile : world().tilesList) {
        // try_emplace keeps the id of the first tile met and hands it back for every later tile of
        // that island. Naming islands by a tile instead of by pointer lets the result be compared
        // directly with the flood fill.
        bodies.push_back(firstTiles.try_emplace(tile.island(), tile.data.tile_id).first->second);
    }
    return bodies;
}

TEST(Islands, AnEmptyOceanIsOneIsland) {
    TestWorld test;
    EXPECT_EQ(world().zoneCalculator->zones.size(), 256u);
    EXPECT_EQ(world().mapChunkManager->list.size(), 64u);
    EXPECT_EQ(world().mapChunkManager->calcRegions(), 64);
    ASSERT_EQ(world().islandsCalculator->islands.size(), 1u);
    const TileIsland& sea = *world().islandsCalculator->islands[0];
    EXPECT_EQ(sea.type, TileLayerType::Water);
    // A set drops repeats, so equal sizes of set and list show that no region is entered twice.
    EXPECT_EQ(std::set(sea.regions.begin(), sea.regions.end()).size(), 64u);
    EXPECT_EQ(sea.regions.size(), 64u);
    EXPECT_EQ(sea.fullRegions.size(), 64u);
    EXPECT_EQ(sea.getTileCount(), 128 * 128);
}

TEST(Islands, EditsGiveTheSameIslandsAsAFloodFill) {
    TestWorld test("deep_ocean", 7);
    for (int stroke = 0; stroke < 300; ++stroke) {
        test.paintRandomStroke();
        // Every third stroke is left unsettled, so the next recalculation has to take in two at
        // once: strokes 0 and 1 together, then 2 alone.
        if (stroke % 3 == 0) continue;
        test.settle();
        ASSERT_EQ(partitionByIslands(), partitionByFloodFill()) << "stroke " << stroke;
    }
}

TEST(Islands, ThroughAnyEditsAnIslandThatNoRecalculationReachedKeepsItsObjectAndID) {
    TestWorld test("deep_ocean", 9);
    int kept = 0;
    for (int stroke = 0; stroke < 150; ++stroke) {
        // The id is copied and the island held by a handle because the island may be gone after
        // settling. The bare pointer that serves as the map's key must not be followed then.
        struct Before {
            Handle<TileIsland> island;
            int id;
            std::vector<const WorldTile*> tiles;
        };
        std::map<const TileIsland*, Before> islands;
        for (const WorldTile& tile : world().tilesList) {
            // The record is made at the island's first tile only; that tile and all later ones are
            // appended to the stored record.
            islands.try_emplace(tile.island(), tile.island(), tile.island()->id).first->second.tiles.push_back(&tile);
        }

        test.paintRandomStroke();
        std::set<const MapChunk*> refilled;
        // This has to be read between painting and settling, while the chunks still wait in the
        // queue.
        for (const MapChunk* chunk : world().mapChunkManager->dirtyChunks) {
            if (chunk->dirty_regions) refilled.insert(chunk);
        }
        test.settle();

        for (const auto& [island, before] : islands) {
            const TileIsland* now = before.tiles.front()->island();
            // An island counts as reached if a tile of it lies in a chunk queued for new regions,
            // or if its old tiles no longer share one island.
            const bool reached = std::ranges::any_of(before.tiles, [&](const WorldTile* pTile) {
                return refilled.contains(pTile->chunk) || pTile->island() != now;
            });
            // An island that grew is passed over as well: if it had 40 tiles and now has 50,
            // another body was joined to it.
            if (reached || now->getTileCount() != countOf(before.tiles)) continue;
            ASSERT_EQ(now, before.island.get()) << "stroke " << stroke;
            ASSERT_EQ(now->id, before.id);
            ++kept;
        }
    }
    // Without this the test could pass by skipping nearly every island.
    EXPECT_GT(kept, 150);
}

TEST(Islands, AnIslandThatNoChangeTouchesStaysTheSameObject) {
    TestWorld test;
    test.paint("soil", {2, 2, 20, 20});
    test.settle();
    const Handle<TileIsland> land = test.tile(5, 5).island();
    const Handle<TileIsland> sea = test.tile(60, 60).island();
    const int landID = land->id;

    test.paint("soil", {100, 100, 5, 5});
    test.settle();
    EXPECT_EQ(land.get(), test.tile(5, 5).island());
    EXPECT_EQ(land->id, landID);
    // The islet lies in chunk (6, 6), whose old region belonged to the sea, so the sea was
    // dissolved and built anew. The land has no tile in that chunk.
    EXPECT_FALSE(sea);
    // Bounds name regions, not islands: the sea's region in chunk (0, 0) still bounds the land
    // although its island has been replaced.
    EXPECT_TRUE(land->haveBoundsOf(test.tile(0, 0).region));

    // The islet is too small to count as land to be dropped on.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(world().islandsCalculator->getRandomGround().island(), land.get());
}

TEST(Islands, WaterThatTouchesOnlyAtACornerMakesTwoLakes) {
    struct Case {
        const char* where;
        RectInt first;
        RectInt second;
    };
    // In each pair the nearest tiles of the two lakes are diagonal to each other: (3, 3) and (4,
    // 4), then (15, 5) and (16, 6), then (15, 15) and (16, 16).
    const std::array cases{
        Case{"inside a chunk", {2, 2, 2, 2}, {4, 4, 2, 2}},
        Case{"across a chunk's side", {14, 4, 2, 2}, {16, 6, 2, 2}},
        Case{"across a chunk's corner", {14, 14, 2, 2}, {16, 16, 2, 2}},
    };
    for (const Case& each : cases) {
        TestWorld test("soil");
        test.paint("shallow_waters", each.first);
        test.paint("shallow_waters", each.second);
        test.settle();
        const TileIsland* first = test.tile(each.first.x, each.first.y).island();
        const TileIsland* second = test.tile(each.second.x, each.second.y).island();
        ASSERT_TRUE(first && second) << each.where;
        EXPECT_NE(first, second) << each.where;
        EXPECT_EQ(first->getTileCount(), 4) << each.where;
        EXPECT_EQ(first->type, TileLayerType::Water) << each.where;
    }
}

TEST(Islands, AChangeThatJoinsOrCutsBodiesShowsAtOnce) {
    TestWorld test("soil");
    // A lake that ends a tile short of its chunk's edge, and one that lies wholly in the next chunk.
    test.paint("shallow_waters", {10, 2, 5, 4});
    test.paint("shallow_waters", {16, 2, 4, 4});
    test.settle();
    ASSERT_NE(test.tile(10, 2).island(), test.tile(19, 5).island());

    // The channel lies in the first chunk only, so the second lake's island is not recalculated by it.
    test.paint("shallow_waters", {15, 3, 1, 1});
    test.settle();
    EXPECT_EQ(test.tile(10, 2).island(), test.tile(19, 5).island());
    // The channel tile (15, 3) has the first lake at (14, 3) and the second at (16, 3), so the
    // joined island counts 37 tiles.
    EXPECT_EQ(test.tile(10, 2).island()->getTileCount(), 20 + 16 + 1);

    // And a dam in the second chunk alone parts them again.
    test.paint("soil", {16, 2, 1, 4});
    test.settle();
    EXPECT_NE(test.tile(10, 2).island(), test.tile(19, 5).island());
    // The dam takes column 16, four tiles, from the 16 of the second lake.
    EXPECT_EQ(test.tile(19, 5).island()->getTileCount(), 12);
    EXPECT_THAT(ConsistencyCheck::violations(), testing::IsEmpty());
}

TEST(Islands, BoundsAreTheSizeableRegionsOfOtherLayersInTheIslandsChunks) {
    TestWorld test("soil");
    test.paint("shallow_waters", {2, 2, 6, 1});
    // The two pools stand on either side of the size limit: seven tiles are enough to bound the
    // land, six are not.
    test.paint("shallow_waters", {2, 6, 7, 1});
    test.paint("lava3", {40, 40, 3, 3});
    test.settle();
    const TileIsland& land = *test.tile(0, 0).island();
    EXPECT_FALSE(land.haveBoundsOf(test.tile(2, 2).region)) << "six tiles are a puddle";
    EXPECT_TRUE(land.haveBoundsOf(test.tile(2, 6).region));
    EXPECT_TRUE(land.haveBoundsOf(test.tile(40, 40).region));
    EXPECT_EQ(land.bounds.size(), 2u) << "chunks of land alone add nothing";
    EXPECT_TRUE(test.tile(2, 6).island()->haveBoundsOf(test.tile(0, 0).region));
}

TEST(Islands, SwitchedOffTheyNeitherComeNorGo) {
    TestWorld test("soil");
    const Handle<TileIsland> land = test.tile(0, 0).island();
    DebugConfig::setOption(DebugOption::SystemCalculateIslands, false);
    test.paint("shallow_waters", {2, 2, 4, 4});
    test.settle();
    EXPECT_EQ(test.tile(3, 3).island(), nullptr);
    // Only chunk (0, 0) was painted, but the whole map was one island, so dissolving it leaves
    // even this far tile without one.
    EXPECT_EQ(test.tile(60, 60).island(), nullptr);
    EXPECT_TRUE(land) << "dissolved, but still listed";
    EXPECT_EQ(world().islandsCalculator->islands.size(), 1u);
    // A dissolved island has no tile to give, so callers of getRandomTile() must be ready for
    // null.
    EXPECT_EQ(land->getRandomTile(), nullptr);
    test.frames(300); // through a few rounds of shore erosion, which draws on the land

    DebugConfig::setOption(DebugOption::SystemCalculateIslands, true);
    // One changed tile starts a recalculation, which with the option on drops the dissolved island
    // and gives the tiles new ones.
    test.paint("soil", {3, 3, 1, 1});
    test.settle();
    EXPECT_FALSE(land);
    EXPECT_NE(test.tile(4, 4).island(), nullptr);
    EXPECT_THAT(ConsistencyCheck::violations(), testing::IsEmpty());
}

TEST(Islands, WithoutSizeableLandARandomGroundTileIsAnyTile) {
    TestWorld test;
    test.paint("soil", {2, 2, 15, 15});
    test.settle();
    std::set<const TileIsland*> met;
    for (int i = 0; i < 100; ++i) met.insert(world().islandsCalculator->getRandomGround().island());
    EXPECT_TRUE(met.contains(test.tile(0, 0).island())) << "225 tiles of land are not enough";

    // The limit lies between 225 and 256 tiles: grown to 16 by 16, the land is large enough, and
    // every draw now falls on it.
    test.paint("soil", {2, 2, 16, 16});
    test.settle();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(world().islandsCalculator->getRandomGround().island(), test.tile(5, 5).island());
}

TEST(Islands, ForgottenIslandsAreNamedByNoRegion) {
    TestWorld test;
    // The regions outlive this call, so they have to let go of their islands, or the recalculation
    // below would reach for objects that are gone.
    world().islandsCalculator->clear();
    EXPECT_EQ(test.tile(5, 5).island(), nullptr);

    // Recalculating a chunk dissolves the islands of its old regions, if they still have any.
    test.paint("soil", {2, 2, 4, 4});
    test.settle();
    EXPECT_NE(test.tile(5, 5).island(), nullptr);
    EXPECT_THAT(ConsistencyCheck::violations(), testing::IsEmpty());
}

TEST(Paths, ARouteAndThePathInsideItExistExactlyWhereAFloodFillReaches) {
    TestWorld test("soil", 11);
    for (int stroke = 0; stroke < 250; ++stroke) test.paintRandomStroke();
    test.settle();
    const std::vector<int> bodies = partitionByFloodFill();
    RegionPathFinder& routes = *world().regionPathFinder;

    int walks = 0;
    for (int i = 0; i < 1500; ++i) {
        WorldTile& from = test.randomTile();
        WorldTile& to = test.randomTile();
        // Pairs within one region are left out because getGlobalPath() may answer SamePlace for
        // them and give no route.
        if (!from.Type().ground || !to.Type().ground || from.region == to.region) continue;

        const bool reachable = bodies[from.data.tile_id] == bodies[to.data.tile_id];
        ASSERT_EQ(routes.getGlobalPath(from, to),
                  reachable ? PathFinderResult::PathFound : PathFinderResult::DifferentIslands);
        if (!reachable) continue;

        std::vector<WorldTile*> path;
        // The option useGlobalPathLock keeps the walk inside regions that carry this mark. The
        // marks are set before calcPath() and taken off after the checks, or a later search could
        // stray into the regions of an old route.
        for (MapRegion* region : routes.globalPath) region->usedByPathLock = true;
        ASSERT_TRUE(world().calcPath(from, to, path, {.useGlobalPathLock = true}));
        ASSERT_EQ(path.front(), &from);
        ASSERT_EQ(path.back(), &to);
        for (size_t step = 1; step < path.size(); ++step) {
            ASSERT_TRUE(path[step]->Type().ground && path[step]->region->usedByPathLock);
            // A step sideways measures 1 and a diagonal one about 1.41, while skipping a tile
            // gives at least 2.
            ASSERT_LT(Toolbox::DistTile(*path[step - 1], *path[step]), 1.5f);
        }
        for (MapRegion* region : routes.globalPath) region->usedByPathLock = false;
        ++walks;
    }
    EXPECT_GT(walks, 50);
}

TEST(Paths, BoatsNeedRoomAndRoadsRunStraight) {
    TestWorld test;
    std::vector<WorldTile*> path;
    test.paint("soil", {20, 0, 4, 128});
    // This is the only gap in a strip of land that runs the full height of the map. Two tiles let
    // a plain water path through but not a boat.
    test.paint("shallow_waters", {20, 60, 4, 2});
    test.settle();
    EXPECT_TRUE(world().calcPath(test.tile(5, 5), test.tile(40, 5), path, {.water = true}));
    EXPECT_FALSE(world().calcPath(test.tile(5, 5), test.tile(40, 5), path, {.water = true, .boat = true}));

    ASSERT_TRUE(world().calcPath(test.tile(20, 0), test.tile(23, 5), path, {.road = true}));
    // Three tiles across and five up without diagonals make 8 steps, so 9 tiles with the start.
    // With diagonals 6 tiles would do.
    EXPECT_EQ(path.size(), 9u);
}

TEST(Paths, StraightWalksStopAtWhatTheSpeciesCannotCross) {
    using PathfinderTools::tryToGetSimplePath;

    TestWorld test("soil");
    test.paint("shallow_waters", {20, 0, 4, 128});
    test.paint("shallow_waters", {10, 50, 2, 2});
    test.settle();
    ActorStats swimmer;
    swimmer.dieInWater = false;
    ActorStats sinker;
    sinker.dieInWater = true;

    std::vector<WorldTile*> path;
    // The pond lies on the straight line between two tiles of the same land and stops even the
    // swimmer, who may cross the strip between two lands below.
    EXPECT_FALSE(tryToGetSimplePath(test.tile(5, 50), test.tile(15, 50), path, swimmer));
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(tryToGetSimplePath(test.tile(17, 5), test.tile(30, 9), path, swimmer));
    // Columns 17 to 30 are 14 tiles; the path leaves out the one the walk starts from.
    EXPECT_EQ(path.size(), 13u);

    EXPECT_FALSE(tryToGetSimplePath(test.tile(17, 5), test.tile(30, 9), path, sinker));
    // The refusal is looked up with other tiles than those walked: (16, 1) shares chunk (1, 0)
    // with (17, 5), and (90, 90) lies on the same far land as (30, 9). The swimmer's success just
    // before does not answer for the sinker.
    EXPECT_EQ(CachedRaycastIslands::getResult(test.tile(16, 1), test.tile(90, 90), sinker), RaycastResult::NotPossible);

    EXPECT_EQ(PathfinderTools::raycastTileForUnitToEmbark(test.tile(5, 5), test.tile(22, 5)), &test.tile(19, 5));
    // The water covers columns 20 to 23. A unit embarks from the last land tile, 19, while a boat
    // heading for that shore stops at 21, one short of the last water tile.
    EXPECT_EQ(PathfinderTools::raycastTileForBoatGoing(test.tile(22, 5), test.tile(5, 5)), &test.tile(21, 5));
}

} // namespace
