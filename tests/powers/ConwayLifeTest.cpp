/*
 * Runs the cellular life layer on small hand-sown patterns and compares the living cells, their
 * kinds and the land beneath them. Cells are sown through the layer, stepped by whole generations,
 * and read back by scanning the map into an ordered set, so the order of sowing does not matter.
 * The layer belongs to the current world and is fetched anew on each call, which keeps the helpers
 * valid when a test makes another world.
 */
#include "powers/effects/lasting/ConwayLife.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/tiles/TileType.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Cells = std::set<std::pair<int, int>>;

ConwayLife& life() {
    return *world().conwayLayer;
}

/// One generation: the step that finds the countdown run out, and the one that counts it down again.
void generation() {
    life().update(0.05f);
    life().update(0.05f);
}

void sow(TestWorld& pTest, const Cells& pCells, ConwayType pType = ConwayType::Eater) {
    for (const auto& [x, y] : pCells) life().add(pTest.tile(x, y), pType);
}

Cells alive(TestWorld& pTest) {
    Cells found;
    for (int x = 0; x < MapBox::width; ++x) {
        for (int y = 0; y < MapBox::height; ++y) {
            if (life().isAlive(pTest.tile(x, y))) found.insert({x, y});
        }
    }
    return found;
}

} // namespace

// The blinker has period two and the block stands still, so both are back at their start after the
// second generation. A lone cell has no neighbours and dies in the first.
TEST(ConwayLife, KeepsTheClassicShapes) {
    struct Case {
        const char* name;
        Cells start;
        Cells afterOne;
    };
    const Case cases[] = {
        {"blinker", {{10, 10}, {11, 10}, {12, 10}}, {{11, 9}, {11, 10}, {11, 11}}},
        {"block", {{10, 10}, {11, 10}, {10, 11}, {11, 11}}, {{10, 10}, {11, 10}, {10, 11}, {11, 11}}},
        {"single cell", {{10, 10}}, {}},
    };
    for (const Case& each : cases) {
        // Deep ocean has nothing below it, so the eaters leave the land alone.
        TestWorld test;
        sow(test, each.start);
        generation();
        EXPECT_EQ(alive(test), each.afterOne) << each.name;
        generation();
        // The start size picks out the lone cell, the one case that does not return to its start.
        EXPECT_EQ(alive(test), each.start.size() == 1 ? Cells{} : each.start) << each.name;
    }
}

TEST(ConwayLife, ABornCellTakesTheKindOfMostOfItsNeighbours) {
    TestWorld test;
    // An L of three: the corner's fourth tile is born, and the ends die.
    life().add(test.tile(10, 10), ConwayType::Creator);
    life().add(test.tile(11, 10), ConwayType::Creator);
    life().add(test.tile(10, 11), ConwayType::Eater);
    generation();
    // Tile (11, 11) touches three living cells, two creators and one eater, so the majority
    // decides for creator.
    EXPECT_EQ(test.tile(11, 11).data.conwayType, ConwayType::Creator);
    EXPECT_TRUE(life().isAlive(test.tile(11, 11)));
}

TEST(ConwayLife, EveryTerrainGenerationEatersDigAndCreatorsBuild) {
    TestWorld test("soil");
    const TileType& soil = *TileType::get("soil");
    // Blocks are used because they stay as they are: the same tiles are worked in every
    // generation, and 4 + 4 = 8 cells are still alive at the end.
    sow(test, {{10, 10}, {11, 10}, {10, 11}, {11, 11}}, ConwayType::Eater);
    sow(test, {{30, 10}, {31, 10}, {30, 11}, {31, 11}}, ConwayType::Creator);
    // The first generation changes the land, then five leave it be.
    generation();
    EXPECT_EQ(&test.tile(10, 10).Type(), soil.decreaseTo);
    EXPECT_EQ(&test.tile(30, 10).Type(), soil.increaseTo);
    const TileType* dug = &test.tile(10, 10).Type();
    // With the first generation these make six; the seventh is the next to change the land.
    for (int i = 0; i < 5; ++i) generation();
    EXPECT_EQ(&test.tile(10, 10).Type(), dug);
    generation();
    // A type with nothing below it has a null decreaseTo, and the tile then keeps its type.
    EXPECT_EQ(&test.tile(10, 10).Type(), dug->decreaseTo ? dug->decreaseTo : dug);
    EXPECT_EQ(life().countAlive(), 8);
}

TEST(ConwayLife, RunsAWholeGenerationForEveryStartedUnitOfTimeScale) {
    TestWorld test;
    // 2.5 rounds up to three generations. Rounding down to two would leave the blinker lying flat,
    // as it was sown.
    Config::timeScale = 2.5f;
    sow(test, {{10, 10}, {11, 10}, {12, 10}});
    // One update is enough here, since a new layer starts with its countdown run out.
    life().update(0.05f);
    Config::timeScale = 1;
    // Three generations of a blinker leave it standing.
    EXPECT_EQ(alive(test), (Cells{{11, 9}, {11, 10}, {11, 11}}));
}

TEST(ConwayLife, KillRangeTakesTheRimAndANewWorldTakesEverything) {
    TestWorld test;
    sow(test, {{10, 10}, {13, 10}, {14, 10}});
    life().checkKillRange({10, 10}, 0);
    EXPECT_FALSE(life().isAlive(test.tile(10, 10)));
    EXPECT_EQ(test.tile(10, 10).data.conwayType, ConwayType::None);
    // The rim counts as inside: the cell at distance 3 dies and the one at distance 4 lives.
    life().checkKillRange({10, 10}, 3);
    EXPECT_EQ(alive(test), (Cells{{14, 10}}));

    sow(test, {{40, 40}, {41, 40}, {40, 41}, {41, 41}});
    world().setMapSize(2, 2);
    Config::worldLoading = false;
    // Counted before and after a generation, so that neither the change of map nor the next step
    // can bring old cells back.
    EXPECT_EQ(life().countAlive(), 0);
    generation();
    EXPECT_EQ(life().countAlive(), 0);
}
