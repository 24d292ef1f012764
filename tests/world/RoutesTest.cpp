/*
 * Checks routes from region to region, the cache that keeps them, and the straight lines and chunk
 * lists used around them. Routes are compared with a graph of touching regions built from the
 * tiles, by length and by each link, since several routes can be equally short. getGlobalPath()
 * returns a result and leaves the route in globalPath, which the next call overwrites, so the
 * tests read or copy it at once. The remaining tests fix exact answers on small painted maps.
 */
#include "assets/creatures/ActorStats.h"
#include "support/TestWorld.h"
#include "world/paths/CachedRaycastIslands.h"
#include "world/paths/PathfinderTools.h"
#include "world/paths/RegionPathFinder.h"
#include "world/regions/MapChunkManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

/// Which regions touch, worked out from the tiles alone.
class RegionGraph {
public:
    RegionGraph() {
        for (const WorldTile& tile : world().tilesList) {
            for (const WorldTile* next : tile.neighbours) {
                // Regions are joined only where neighbouring tiles share a layer, so a shore
                // between land and water makes no link.
                if (next->region != tile.region && next->Type().layerType == tile.Type().layerType) {
                    touching[tile.region].insert(next->region);
                }
            }
        }
    }

    bool touches(const MapRegion* pA, const MapRegion* pB) const {
        const auto found = touching.find(pA);
        return found != touching.end() && found->second.contains(pB);
    }

    /// In steps from region to region; -1 when there is no way.
    int distance(const MapRegion* pFrom, const MapRegion* pTo) const {
        std::map<const MapRegion*, int> steps{{pFrom, 0}};
        std::vector<const MapRegion*> open{pFrom};
        // This is a breadth-first walk: regions leave open in order of distance, and try_emplace
        // refuses one already reached, so the first count stays and is the smallest. The index,
        // unlike an iterator, stays valid when push_back moves the vector's contents.
        for (size_t i = 0; i < open.size(); ++i) {
            if (open[i] == pTo) return steps[pTo];
            const auto found = touching.find(open[i]);
            if (found == touching.end()) continue;
            for (const MapRegion* next : found->second) {
                if (steps.try_emplace(next, steps[open[i]] + 1).second) open.push_back(next);
            }
        }
        return -1;
    }

private:
    std::map<const MapRegion*, std::set<const MapRegion*>> touching;
};

TEST(Routes, AfterEveryChangeARouteIsAShortestChainOfTouchingRegions) {
    TestWorld test("soil", 5);
    RegionPathFinder& routes = *world().regionPathFinder;
    int found = 0;
    int apart = 0;
    for (int stroke = 0; stroke < 120; ++stroke) {
        test.paintRandomStroke();
        // Now and then several strokes go into one recalculation.
        if (stroke % 3 == 1) continue;
        test.settle();

        // The graph holds bare region pointers, and a recalculation can replace regions, so it is
        // built anew after every settle().
        const RegionGraph graph;
        for (int i = 0; i < 40; ++i) {
            WorldTile& from = test.randomTile();
            WorldTile& to = test.randomTile();
            if (from.region == to.region) continue;
            const PathFinderResult result = routes.getGlobalPath(from, to);
            const int distance = graph.distance(from.region, to.region);
            if (distance < 0) {
                ASSERT_EQ(result, PathFinderResult::DifferentIslands) << "stroke " << stroke;
                ++apart;
                continue;
            }
            ASSERT_EQ(result, PathFinderResult::PathFound) << "stroke " << stroke;
            const std::vector<MapRegion*>& route = routes.globalPath;
            // distance counts steps and the route counts regions, both ends included: 3 steps make
            // a route of 4.
            ASSERT_EQ(route.size(), static_cast<size_t>(distance) + 1) << "stroke " << stroke;
            ASSERT_EQ(route.front(), from.region);
            ASSERT_EQ(route.back(), to.region);
            for (size_t step = 1; step < route.size(); ++step) ASSERT_TRUE(graph.touches(route[step - 1], route[step]));
            ++found;
        }
    }
    // Both outcomes must come up often enough, or the comparison above would prove little about
    // one of them.
    EXPECT_GT(found, 300);
    EXPECT_GT(apart, 300);
}

TEST(Routes, ShortCasesNeedNoSearch) {
    TestWorld test;
    test.paint("soil", {2, 2, 3, 3});
    test.settle();
    RegionPathFinder& routes = *world().regionPathFinder;

    EXPECT_EQ(routes.getGlobalPath(test.tile(3, 3), test.tile(3, 3)), PathFinderResult::SamePlace);
    EXPECT_EQ(routes.getGlobalPath(test.tile(20, 20), test.tile(30, 30)), PathFinderResult::SamePlace)
        << "a whole chunk is open ground";
    EXPECT_TRUE(routes.globalPath.empty());
    // The soil shares chunk (0, 0) with the sea, so its region is not a whole open chunk, and the
    // answer is a route of that single region.
    EXPECT_EQ(routes.getGlobalPath(test.tile(2, 2), test.tile(4, 4)), PathFinderResult::PathFound);
    EXPECT_EQ(routes.globalPath, std::vector<MapRegion*>{test.tile(2, 2).region});
    EXPECT_EQ(routes.getGlobalPath(test.tile(3, 3), test.tile(60, 60)), PathFinderResult::DifferentIslands);
    EXPECT_EQ(routes.getGlobalPath(test.tile(1, 1), test.tile(17, 1)), PathFinderResult::PathFound);
    EXPECT_EQ(routes.globalPath, (std::vector<MapRegion*>{test.tile(1, 1).region, test.tile(17, 1).region}));

    // A new grid before its first recalculation has no regions yet.
    world().setMapSize(2, 2);
    EXPECT_EQ(routes.getGlobalPath(test.tile(1, 1), test.tile(40, 40)), PathFinderResult::NotFound);
    // The failed call must also clear the two regions left by the search before it, which belong
    // to the old grid.
    EXPECT_TRUE(routes.globalPath.empty());
}

TEST(Routes, AreKeptByPairOfRegionsUntilTheRegionsChange) {
    TestWorld test("deep_ocean", 3);
    RegionPathFinder& routes = *world().regionPathFinder;

    // Many routes are equally short from corner to corner; the first one chosen stays.
    ASSERT_EQ(routes.getGlobalPath(test.tile(0, 0), test.tile(127, 127)), PathFinderResult::PathFound);
    const std::vector<MapRegion*> first = routes.globalPath;
    // Routes pass through the sides of chunks only, so crossing 8 by 8 chunks from corner to
    // corner takes 7 + 7 steps, which is 15 regions.
    EXPECT_EQ(first.size(), 15u);
    for (int i = 0; i < 20; ++i) {
        // The start stays within x 0 to 15 and y 0 to 9, and the end never falls below 121 either
        // way, so every pair lies in chunks (0, 0) and (7, 7) and uses the same cached route.
        routes.getGlobalPath(test.tile(i % 16, i / 2), test.tile(127 - i / 3, 127 - i % 7));
        ASSERT_EQ(routes.globalPath, first);
    }
    EXPECT_EQ(routes.cachedRouteCount(), 1);

    // Past a thousand routes the cache starts afresh.
    const auto& chunks = world().mapChunkManager->list;
    // The corner route is already in the cache, so the count begins at one.
    int asked = 1;
    for (size_t to = 1; to < chunks.size() && asked < 1002; ++to) {
        for (size_t from = 0; from < chunks.size() && asked < 1002; ++from) {
            // A chunk paired with itself needs no route, and the corner pair is cached already;
            // either would raise asked without adding an entry.
            if (from == to || (from == 0 && to == chunks.size() - 1)) continue;
            routes.getGlobalPath(*chunks[from].tiles[0], *chunks[to].tiles[0]);
            ++asked;
            // The cache still grows to 1001 entries; the next new route finds it past a thousand,
            // empties it and is then the only one in it. A pair and its reverse count as two
            // routes.
            ASSERT_EQ(routes.cachedRouteCount(), asked == 1002 ? 1 : asked);
        }
    }

    test.paint("soil", {2, 2, 1, 1});
    test.settle();
    // A single changed tile in one chunk is enough to drop all routes, even those that pass
    // nowhere near it.
    EXPECT_EQ(routes.cachedRouteCount(), 0);
}

TEST(Lines, RunFromTileToTileWithoutRepeats) {
    struct Case {
        Vec2i from;
        Vec2i to;
        std::vector<Vec2i> tiles;
    };
    // A line takes one tile per step along its longer side. In the last case the exact rows are 1,
    // 1.5, 2, 2.5 and 3, which come out as 1, 1, 2, 2 and 3: a half stays on the lower row.
    const std::array cases{
        Case{{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        Case{{0, 0}, {1, 1}, {{0, 0}, {1, 1}}},
        Case{{5, 5}, {5, 5}, {{5, 5}}},
        Case{{4, 1}, {0, 3}, {{4, 1}, {3, 1}, {2, 2}, {1, 2}, {0, 3}}},
    };
    TestWorld test;
    for (const Case& each : cases) {
        std::vector<Vec2i> tiles;
        for (const WorldTile* tile :
             PathfinderTools::raycast(test.tile(each.from.x, each.from.y), test.tile(each.to.x, each.to.y))) {
            tiles.push_back(tile->pos());
        }
        EXPECT_EQ(tiles, each.tiles) << each.from.x << "," << each.from.y << " to " << each.to.x << "," << each.to.y;
    }
}

TEST(Lines, AWalkToWhereOneStandsStepsAsideAndBackAndAWalkAcrossWaterIsRemembered) {
    TestWorld test("soil");
    test.paint("shallow_waters", {20, 0, 4, 128});
    test.settle();
    ActorStats walker;
    std::vector<WorldTile*> path;
    ASSERT_TRUE(PathfinderTools::tryToGetSimplePath(test.tile(5, 5), test.tile(5, 5), path, walker));
    EXPECT_EQ(path, (std::vector<WorldTile*>{&test.tile(4, 5), &test.tile(5, 5)}));

    ActorStats swimmer;
    swimmer.dieInWater = false;
    path.clear();
    EXPECT_EQ(CachedRaycastIslands::getResult(test.tile(17, 5), test.tile(30, 9), swimmer),
              RaycastResult::NotCalculated);
    ASSERT_TRUE(PathfinderTools::tryToGetSimplePath(test.tile(17, 5), test.tile(30, 9), path, swimmer));
    EXPECT_EQ(CachedRaycastIslands::getResult(test.tile(5, 5), test.tile(60, 60), swimmer),
              RaycastResult::NotCalculated)
        << "kept by the chunk it starts from";
    // The walk from (17, 5) to (30, 9) answers for this pair too, since (18, 15) is also in chunk
    // (1, 0) and (60, 60) is on the same land beyond the water.
    EXPECT_EQ(CachedRaycastIslands::getResult(test.tile(18, 15), test.tile(60, 60), swimmer), RaycastResult::Possible);
    // Known to work is still walked, for the path.
    path.clear();
    ASSERT_TRUE(PathfinderTools::tryToGetSimplePath(test.tile(17, 5), test.tile(30, 5), path, swimmer));
    EXPECT_EQ(path.back(), &test.tile(30, 5));
}

TEST(ChunksAround, ATileSeesItsChunkThenTheSidesThenTheCorners) {
    TestWorld test;
    const auto chunksAround = [&](int pX, int pY) {
        std::vector<std::pair<int, int>> chunks;
        for (const MapChunk* chunk : Toolbox::getAllChunksFromTile(test.tile(pX, pY))) {
            chunks.emplace_back(chunk->x, chunk->y);
        }
        return chunks;
    };
    using Chunks = std::vector<std::pair<int, int>>;
    EXPECT_EQ(chunksAround(40, 40), (Chunks{{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3}, {1, 1}, {1, 3}, {3, 1}, {3, 3}}));
    // At the map's corner the chunks that would lie outside are left out, and the others keep
    // their order: itself, left, up, then the one diagonal.
    EXPECT_EQ(chunksAround(127, 0), (Chunks{{7, 0}, {6, 0}, {7, 1}, {6, 1}}));

    std::set<std::pair<int, int>> met;
    for (int i = 0; i < 500; ++i) {
        const WorldTile& tile = Toolbox::getRandomTileAround(test.tile(40, 40));
        met.emplace(tile.x / Config::CHUNK_SIZE, tile.y / Config::CHUNK_SIZE);
    }
    EXPECT_EQ(met.size(), 9u);
    // Pairs sort by x and then y, so the ends of the set are the lower left and upper right chunks
    // of the block around (2, 2).
    EXPECT_EQ(*met.begin(), std::pair(1, 1));
    EXPECT_EQ(*met.rbegin(), std::pair(3, 3));
}

} // namespace
