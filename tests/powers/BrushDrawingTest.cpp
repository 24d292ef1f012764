/*
 * Uses powers on small test worlds and compares the tiles, buildings and flags they leave behind.
 * Single clicks go through use with a brush named in the call, while strokes go through strokeTo,
 * which takes its brush from Config::currentBrush and its starting point from the world's
 * lastClick. Both are shared state, so a test sets what it relies on before it draws.
 */
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "powers/Brush.h"
#include "powers/PowerLibrary.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <gtest/gtest.h>
#include <map>

namespace {

const GodPower& power(std::string_view pID) {
    // The ID must be a known one, as the result is dereferenced unchecked.
    return *AssetManager::powers.get(pID);
}

void use(std::string_view pID, Vec2i pPos, std::string_view pBrush = "circ_2") {
    world().Clicked(pPos, power(pID).amountPerClick, &power(pID), &Brush::get(pBrush));
}

/// Drags from (10, 10) to (22, 10).
void drag(std::string_view pID) {
    world().lastClick = {10, 10};
    world().strokeTo({22, 10}, 1, power(pID));
}

} // namespace

TEST(BrushDrawing, AStrokeFillsItsGapAndUsesThePointerPixelTwice) {
    TestWorld test("soil");
    Config::currentBrush = "circ_5";
    std::map<int, int> uses;
    // The brush is set down every four tiles from the pointer back towards the start, and then
    // once more at the pointer. The start at 10 gets no print of its own, since the stroke before
    // it would have made one.
    for (const int x : {22, 18, 14, 22}) {
        for (const BrushPixelData& offset : Brush::get("circ_5").pos) {
            ++uses[test.tile(x + offset.x, 10 + offset.y).data.tile_id];
        }
    }

    // The shovel wears a tile by one at each use, and so counts them.
    drag("showelPlus");
    for (const WorldTile& tile : world().tilesList) {
        // Looking up an untouched tile gives 0, so this also checks that nothing outside the
        // stroke was worn.
        ASSERT_EQ(WorldTile::DEFAULT_HEALTH - tile.health, uses[tile.data.tile_id]) << tile.x << ", " << tile.y;
    }
    drag("tileSand");
    for (const WorldTile& tile : world().tilesList) {
        ASSERT_EQ(tile.Type().name, uses[tile.data.tile_id] ? "sand" : "soil") << tile.x << ", " << tile.y;
    }
    EXPECT_EQ(world().lastClick, Vec2i(22, 10));
    EXPECT_FALSE(world().firstClick);
}

TEST(BrushDrawing, OnlyASmallBrushWithALineDrawingPowerFillsTheGap) {
    struct Case {
        std::string_view brush;
        bool drawLines;
        bool filled;
    };
    const Case cases[] = {{"circ_5", true, true}, {"circ_10", true, false}, {"circ_5", false, false}};
    for (const Case& each : cases) {
        TestWorld test("soil");
        Config::currentBrush = each.brush;
        // A copy, so that changing drawLines leaves the library's power as it is for other tests.
        GodPower sand = power("tileSand");
        sand.drawLines = each.drawLines;
        world().lastClick = {10, 60};
        world().strokeTo({60, 60}, 1, sand);
        EXPECT_EQ(test.typeAt(60, 60), "sand");
        // The middle of the stroke is 25 tiles from either end, where only a filled gap can bring
        // sand.
        EXPECT_EQ(test.typeAt(35, 60) == "sand", each.filled) << each.brush << " " << each.drawLines;
    }
    Config::currentBrush = "circ_5";
}

TEST(BrushDrawing, TheFirstStrokeOfAWorldIsJoinedToNothing) {
    TestWorld test("soil");
    world().strokeTo({30, 30}, 1, power("tileSand"));
    EXPECT_EQ(test.typeAt(30, 30), "sand");
    // This tile is halfway between (0, 0) and the stroke, and would turn to sand if a missing last
    // click were taken for the origin.
    EXPECT_EQ(test.typeAt(15, 15), "soil");
}

TEST(BrushDrawing, ToolsChangeTheLandAfterTheirNumberOfUses) {
    const struct {
        const char* power;
        const char* from;
        const char* to;
        int uses;
    } cases[] = {
        {"tileMountains", "deep_ocean", "mountains", 1},
        {"showelPlus", "hills", "mountains", 11},
        {"showelMinus", "mountains", "hills", 11},
        {"sickle", "grass", "soil", 1},
        {"bucket", "shallow_waters", "pit_shallow_waters", 1},
        {"demolish", "road", "soil", 1},
    };
    for (const auto& each : cases) {
        TestWorld test(each.from);
        // One use fewer than needed, so that the type is seen to hold until the very last; for a
        // single use the loop does nothing.
        for (int i = 1; i < each.uses; ++i) use(each.power, {0, 0});
        EXPECT_EQ(test.typeAt(0, 0), each.from) << each.power;
        use(each.power, {0, 0});
        EXPECT_EQ(test.typeAt(0, 0), each.to) << each.power;
    }
}

TEST(BrushDrawing, ColdAndWarmthWearATileByOneBeforeTheyChangeIt) {
    TestWorld test("sand");
    // Both cases share one world: the warmth has to thaw the sand that the cold has frozen.
    for (const auto& [id, result] : {std::pair{"temperatureMinus", "sand_frozen"}, {"temperaturePlus", "sand"}}) {
        for (int i = 0; i < 10; ++i) use(id, {5, 5});
        EXPECT_NE(test.typeAt(5, 5), result);
        for (int i = 0; i < 60; ++i) use(id, {5, 5});
        EXPECT_EQ(test.typeAt(5, 5), result);
    }
}

TEST(BrushDrawing, TheFingerSpreadsTheTypeOnWhichThePressBegan) {
    TestWorld test("soil");
    test.paint("hills", {5, 5, 1, 1});
    use("finger", {5, 5});
    // The tile under this second click is soil, so the hills can only come from the type picked up
    // by the first.
    use("finger", {20, 5});
    EXPECT_EQ(test.typeAt(21, 5), "hills");
}

TEST(BrushDrawing, EachToolTakesOnlyItsOwnKindOfBuilding) {
    const struct {
        const char* power;
        const char* building;
        bool takes;
    } cases[] = {
        {"axe", "tree", true},       {"axe", "stone", false},     {"pickaxe", "stone", true},
        {"pickaxe", "tree", false},  {"demolish", "tree", false}, {"demolish", "iceTower", true},
        {"tileSoil", "stone", true}, {"tnt", "stone", false},     {"sponge", "iceTower", false},
    };
    for (const auto& each : cases) {
        TestWorld test("grass");
        const Handle<Building> building = world().addBuilding(*BuildingLibrary::get(each.building), test.tile(20, 20));
        ASSERT_TRUE(building) << each.building;
        const bool hadResources = building->haveResources;
        use(each.power, {20, 20});
        // A tool may remove the building or just empty it, and either counts as taking. The tile
        // is asked first, so the handle is not followed once the building is gone from it.
        const bool taken = !test.tile(20, 20).building || building->haveResources != hadResources;
        EXPECT_EQ(taken, each.takes) << each.power << " on " << each.building;
    }
}

TEST(BrushDrawing, OnlyADrawingWithoutAnEffectOfItsOwnDropsPixels) {
    TestWorld test("soil");
    // A press drops its first pixel for sure, so the flag tells whether the drawing dropped anything.
    world().firstClick = true;
    // Napalm lights the tile by itself, and must leave the flag alone although the power is the
    // same as in the second drawing.
    world().drawWithBrush({20, 20}, Brush::get(3), 0, BrushEffect::Napalm, nullptr, &power("napalmBomb"));
    EXPECT_TRUE(world().firstClick);
    EXPECT_TRUE(test.tile(20, 20).data.fire);

    world().drawWithBrush({20, 20}, Brush::get(3), 1, BrushEffect::None, nullptr, &power("napalmBomb"));
    EXPECT_FALSE(world().firstClick);
}
