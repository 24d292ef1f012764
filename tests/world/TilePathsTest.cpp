/*
 * Compares the tile path search with an independent flood fill, then checks the shortcuts taken
 * around that search. The flood fill labels connected tiles under the same movement rules, so two
 * tiles with equal labels must have a path and two with different labels must not. The first test
 * calls `FindPath` directly on a random map, while the second goes mainly through `calcPath` on
 * small, hand-painted islands. Both call `settle()` after painting and before searching.
 */
#include "support/TestWorld.h"
#include "world/paths/AStarFinder.h"

#include <gtest/gtest.h>

namespace {

struct Search {
    const char* name;
    PathOptions options;
    /// What the search may step on, told by the tile's type alone.
    bool (*passable)(const WorldTile& pTile);
    bool diagonals;
};

// A boat needs the whole three by three block around it to be water. Neighbours beyond the map's
// edge come back as null and do not count against it, so a boat may sail along the border.
bool isBoatWater(const WorldTile& pTile) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const WorldTile* near = world().GetTile(pTile.x + dx, pTile.y + dy);
            if (near && near->Type().layerType != TileLayerType::Water) return false;
        }
    }
    return true;
}

const Search SEARCHES[] = {
    {"walking", {}, [](const WorldTile& pTile) { return pTile.Type().ground; }, true},
    {"swimming",
     {.water = true},
     [](const WorldTile& pTile) { return pTile.Type().water && !pTile.Type().ground; },
     true},
    {"sailing", {.water = true, .boat = true}, isBoatWater, true},
    {"laying a road", {.road = true}, [](const WorldTile& pTile) { return pTile.Type().ground; }, false},
};

/// For each tile, the lowest tile id that it reaches in steps the search could take; -1 where it cannot stand.
std::vector<int> reachByFloodFill(const Search& pSearch) {
    // The -1 means both "not visited yet" and "cannot stand here". Seeds that already carry a
    // label are skipped, so one fill covers a connected area completely before the next begins.
    std::vector<int> reach(world().tilesList.size(), -1);
    for (const WorldTile& seed : world().tilesList) {
        if (reach[seed.data.tile_id] != -1 || !pSearch.passable(seed)) continue;
        std::vector<const WorldTile*> open{&seed};
        while (!open.empty()) {
            const WorldTile& tile = *open.back();
            open.pop_back();
            // A tile can be pushed by several neighbours, and the loop below also pushes the tile
            // itself, so visits are filtered when popped. Without the label check the fill would
            // never end.
            if (reach[tile.data.tile_id] != -1 || !pSearch.passable(tile)) continue;
            reach[tile.data.tile_id] = seed.data.tile_id;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    // A road may not step diagonally, so for it two tiles touching only at a
                    // corner get different labels.
                    if (!pSearch.diagonals && dx != 0 && dy != 0) continue;
                    if (const WorldTile* next = world().GetTile(tile.x + dx, tile.y + dy)) open.push_back(next);
                }
            }
        }
    }
    return reach;
}

TEST(TilePaths, ASearchFindsAWayExactlyWhereAFloodFillReaches) {
    TestWorld test("deep_ocean", 5);
    // Half land, half sea, and then strokes of everything across both.
    test.paint("soil", {0, 0, 64, 128});
    for (int stroke = 0; stroke < 80; ++stroke) test.paintRandomStroke();
    test.settle();

    for (const Search& search : SEARCHES) {
        SCOPED_TRACE(search.name);
        const std::vector<int> reach = reachByFloodFill(search);
        int found = 0;
        int missed = 0;
        for (int i = 0; i < 600; ++i) {
            WorldTile& from = test.randomTile();
            WorldTile& to = test.randomTile();
            if (!search.passable(from)) continue;

            std::vector<WorldTile*> path;
            world().tilePathFinder->FindPath(from, to, search.options, path);
            // The start is passable and so has a label of 0 or more. An impassable target holds
            // -1, which can never match, and therefore counts as unreachable.
            const bool reachable = reach[to.data.tile_id] == reach[from.data.tile_id];
            ASSERT_EQ(!path.empty(), reachable) << from.x << "," << from.y << " to " << to.x << "," << to.y;
            if (!reachable) {
                ++missed;
                continue;
            }
            ++found;
            ASSERT_EQ(path.front(), &from);
            ASSERT_EQ(path.back(), &to);
            for (size_t step = 1; step < path.size(); ++step) {
                const Vec2i move = glm::abs(path[step]->pos() - path[step - 1]->pos());
                ASSERT_TRUE(search.passable(*path[step]));
                ASSERT_LE(std::max(move.x, move.y), 1);
                // With diagonals allowed this compares the sum with itself and the limit above
                // does the work. For a road the sum must be 1: a diagonal move of (1, 1) gives 2
                // and fails.
                ASSERT_EQ(move.x + move.y, search.diagonals ? move.x + move.y : 1);
            }
        }
        // Both outcomes must turn up often enough, or a map that is all connected or all split
        // would let the comparison pass without testing much.
        EXPECT_GT(found, 10);
        EXPECT_GT(missed, 10);
    }
}

TEST(TilePaths, LandOnAnotherIslandIsAnsweredWithoutASearch) {
    TestWorld test;
    test.paint("soil", {10, 10, 5, 5});
    test.paint("soil", {30, 10, 5, 5});
    // Two pieces that touch at a corner are two islands, though a walker could cut across.
    test.paint("soil", {50, 50, 1, 1});
    test.paint("soil", {51, 51, 1, 1});
    test.settle();

    std::vector<WorldTile*> path;
    // The patches cover x from 10 to 14 and from 30 to 34, with no land between. The call still
    // succeeds, and the path is just the start and the target, so callers cannot assume that
    // consecutive tiles touch.
    EXPECT_TRUE(world().calcPath(test.tile(12, 12), test.tile(32, 12), path, {}));
    EXPECT_EQ(path, (std::vector<WorldTile*>{&test.tile(12, 12), &test.tile(32, 12)}));

    world().tilePathFinder->FindPath(test.tile(50, 50), test.tile(51, 51), {}, path);
    EXPECT_EQ(path.size(), 2u);

    // Water is searched across islands of water alike, and here there is no way through the land.
    test.paint("soil", {0, 64, 128, 1});
    // The strip at y = 64 spans the full width of 128, cutting the sea between y = 5 and y = 100.
    // The failed call must also empty `path`, which still holds two tiles from the search before.
    test.settle();
    EXPECT_FALSE(world().calcPath(test.tile(5, 5), test.tile(5, 100), path, {.water = true}));
    EXPECT_TRUE(path.empty());

    // Start and target being the same tile is a success with that tile listed once, not an empty
    // path.
    EXPECT_TRUE(world().calcPath(test.tile(12, 12), test.tile(12, 12), path, {}));
    EXPECT_EQ(path, std::vector<WorldTile*>{&test.tile(12, 12)});
}

} // namespace
