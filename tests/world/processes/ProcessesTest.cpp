/*
 * Lets the natural processes of the world work on small painted scenes: water, grass, fire,
 * erosion, roads, heat, lava, grey goo, animals and trees. Most cases paint a few tiles, run the
 * map for some seconds, and compare tile types or their number with the expected outcome. Where
 * chance decides which tile changes when, they give ample time or accept a range. Scenes that
 * depend on regions call settle() after painting, before time is measured.
 */
#include "civilisation/WorldLaws.h"
#include "devtools/ConsistencyCheck.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/processes/GreyGooLayer.h"
#include "world/processes/Heat.h"
#include "world/processes/LavaLayer.h"
#include "world/regions/MapChunkManager.h"
#include "world/regions/MapRegion.h"
#include "world/tiles/TileTypeShortcut.h"

#include <gmock/gmock.h>
#include <map>

namespace {

// Frames in one second of the world at normal speed, so durations below read as 10 * SECOND.
constexpr int SECOND = 50;

int countTiles(std::string_view pType) {
    const auto& tiles = world().tilesList;
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [&](const WorldTile& pTile) { return pTile.Type().IsType(pType); }));
}

/// A cross of five chunks of meadow in the open sea: the smallest island on which animals appear.
void paintMeadowCross(TestWorld& pMap) {
    // The two bars are three chunks long each and share the one at (32, 32), which makes 3 + 3 - 1
    // = 5.
    pMap.paint("grass", {16, 32, 48, 16});
    pMap.paint("grass", {32, 16, 16, 48});
}

} // namespace

TEST(Water, FillsPitsFromTheSeaAndTheMapsEdgeAtTheirOwnDepth) {
    TestWorld map("hills");
    // A single tile of sea feeds a row of eight pits from x = 21 to 28. Three more pits begin at
    // the map's edge, and four lie where no water reaches them.
    map.paint("deep_ocean", {20, 20, 1, 1});
    map.paint("pit_shallow_waters", {21, 20, 8, 1});
    map.paint("pit_deep_ocean", {0, 40, 3, 1});
    map.paint("pit_deep_ocean", {60, 60, 2, 2});

    map.frames(SECOND / 2);
    EXPECT_EQ(map.typeAt(24, 20), "pit_shallow_waters") << "water advances one tile at a time";
    map.frames(10 * SECOND);
    // The last pit of the row becomes shallow although the sea that feeds it is deep: the pit's
    // own type decides the depth.
    EXPECT_EQ(map.typeAt(28, 20), "shallow_waters");
    EXPECT_EQ(map.typeAt(2, 40), "deep_ocean");
    // The enclosed pits stay dry, all 2 * 2 of them.
    EXPECT_EQ(countTiles("pit_deep_ocean"), 4);
}

TEST(Grass, SpreadsWhileTheLawAllowsButNotOverBurnMarks) {
    TestWorld map("hills");
    map.paint("soil", {10, 10, 3, 1});
    map.paint("grass", {11, 10, 1, 1});
    // Both soil tiles touch the grass between them, so the burn mark is the one difference that
    // can hold this one back.
    map.tile(12, 10).setBurned(4);

    world().worldLaws->world_law_grow_grass.boolVal = false;
    map.frames(10 * SECOND);
    EXPECT_EQ(countTiles("grass"), 1);

    world().worldLaws->world_law_grow_grass.boolVal = true;
    map.frames(20 * SECOND);
    EXPECT_EQ(map.typeAt(10, 10), "grass");
    EXPECT_EQ(map.typeAt(12, 10), "soil");
    map.frames(20 * SECOND);
    EXPECT_EQ(map.typeAt(12, 10), "grass") << "the mark has faded";
}

TEST(Grass, WaitsItsTurnWhereAFireHasJustGoneOut) {
    TestWorld map("hills");
    map.paint("soil", {10, 20, 1, 1});
    map.paint("soil", {10, 22, 1, 1});
    // One column of grass borders both soil tiles. The lower one has no wait and serves as the
    // comparison: it shows that the grass did have time to spread.
    map.paint("grass", {11, 20, 1, 3});
    // As a fire that burns out by itself leaves it.
    map.tile(10, 20).grassTicksBeforeGrowth = 20;

    // Fewer growth steps than the wait, however lucky each one is.
    map.frames(15 * SECOND);
    EXPECT_EQ(map.typeAt(10, 22), "grass");
    EXPECT_EQ(map.typeAt(10, 20), "soil");
    map.frames(200 * SECOND);
    EXPECT_EQ(map.typeAt(10, 20), "grass");
}

TEST(Fire, RunsAlongAFuseAndBurnsOutUnlessTheProcessesStandStill) {
    const std::pair<const char*, void (*)(bool)> standStills[] = {
        {"paused", [](bool pOn) { Config::paused = pOn; }},
        {"switched off", [](bool pOn) { DebugConfig::setOption(DebugOption::SystemWorldBehaviours, !pOn); }},
    };
    for (const auto& [story, standStill] : standStills) {
        TestWorld map("hills");
        map.paint("fuse", {10, 10, 5, 1});
        map.tile(10, 10).setFire();

        // Lighting the first tile has already used up its fuse, hence four of five are left.
        // During the standstill the fire must neither go out nor run on.
        standStill(true);
        map.frames(10 * SECOND);
        EXPECT_TRUE(map.tile(10, 10).data.fire) << story;
        EXPECT_EQ(countTiles("fuse"), 4) << story;

        // This also restores the shared setting before the next story begins.
        standStill(false);
        map.frames(20 * SECOND);
        EXPECT_EQ(countTiles("fuse"), 0) << story;
        for (int x = 10; x < 15; ++x) EXPECT_FALSE(map.tile(x, 10).data.fire) << story << " " << x;
        EXPECT_THAT(ConsistencyCheck::violations(), testing::IsEmpty()) << story;
    }
}

TEST(Fire, ThatWasPutOutIsLeftAloneBeforeTheRedraw) {
    TestWorld map("sand");
    WorldTile& tile = map.tile(10, 10);
    tile.setFire(true);
    map.frames(2);
    tile.stopFire();

    // Fast mode puts 20 passes into the next frame. The fire process so gets many chances to touch
    // the tile after the fire was put out but before it is drawn again.
    Config::actorFastMode = 20;
    map.frames(1);
    EXPECT_EQ(tile.data.fire_stage, 0);
}

TEST(Erosion, TurnsBareShoresToSandFiveTilesAtATime) {
    TestWorld map;
    // Stripes one tile wide with sea between them make every tile of theirs a shore. With
    // thousands of candidates, the limit on each round decides the number, not a lack of shores.
    for (int y = 2; y < 60; y += 2) map.paint("soil", {2, y, 100, 1});
    // The middle of this block, (12, 82), is the counterpart: its neighbours may turn to sand but
    // not to water, so it never becomes a shore.
    map.paint("soil", {10, 80, 5, 5});
    map.settle();

    map.frames(3 * SECOND);
    EXPECT_EQ(countTiles("sand"), 5);
    map.frames(200 * SECOND);
    EXPECT_EQ(map.typeAt(12, 82), "soil");
}

TEST(Roads, DecayOutsideCities) {
    TestWorld map("hills");
    map.paint("road", {0, 0, 128, 128});
    map.frames(5 * SECOND);
    // Which roads decay is left to chance, so a range is accepted: between 16 and 49 of 16384
    // tiles in five seconds.
    EXPECT_THAT(countTiles("soil"), testing::AllOf(testing::Gt(15), testing::Lt(50)));
}

TEST(Heat, TakesATileDownItsLadder) {
    struct Case {
        const char* type;
        int heat;
        const char* result;
    };
    TestWorld map("hills");
    int x = 0;
    // Most cases come in pairs around a threshold: water dries at 6 but not at 5, soil turns to
    // sand at 31 but not at 30, and mountains melt at 161 but not at 160.
    for (const Case& each : std::initializer_list<Case>{{"shallow_waters", 5, "shallow_waters"},
                                                        {"shallow_waters", 6, "pit_shallow_waters"},
                                                        {"mountains_frozen", 6, "mountains"},
                                                        {"soil", 30, "soil"},
                                                        {"soil", 31, "sand"},
                                                        {"sand", 100, "sand"},
                                                        {"grass", 101, "lava3"},
                                                        {"mountains", 160, "mountains"},
                                                        {"mountains", 161, "lava3"}}) {
        // Each case gets its own tile, counted from x = 1, so no heat is left from the one before.
        // The checks after the loop rely on this: tile 1 is the water that stayed, tile 2 the one
        // that dried.
        map.paint(each.type, {++x, 5, 1, 1});
        world().heat->addTile(map.tile(x, 5), each.heat);
        EXPECT_EQ(map.typeAt(x, 5), each.result) << each.type << " at " << each.heat;
    }
    EXPECT_EQ(map.tile(1, 5).burned_stages, 0);
    EXPECT_GT(map.tile(2, 5).burned_stages, 0) << "the dried ground is scorched";
}

TEST(Heat, FadesByOneASecondEvenWhilePaused) {
    TestWorld map("sand");
    world().heat->addTile(map.tile(1, 1), 2);
    world().heat->addTile(map.tile(2, 1), 30);
    Config::paused = true;
    map.frames(10 * SECOND);
    // The 2 has long run out and stops at zero instead of going below it, while 30 loses ten in
    // ten seconds.
    EXPECT_EQ(map.tile(1, 1).heat, 0);
    EXPECT_EQ(map.tile(2, 1).heat, 20);
}

TEST(Lava, SeeksTheWaterThinsOutAndCoolsIntoHills) {
    TestWorld map("mountains");
    // The lava starts on the middle of three sand tiles, with water on a third side. It must
    // choose the water, so both outer sand tiles are still there at the end.
    map.paint("sand", {9, 10, 3, 1});
    map.paint("deep_ocean", {10, 11, 1, 1});
    world().lavaLayer->addLava(map.tile(10, 10), *TileTypeShortcut::lava2);
    world().lavaLayer->addLava(map.tile(50, 50), *TileTypeShortcut::lava3);

    map.frames(3 * SECOND);
    // The lava of grade 2 has split evenly: 1 stays and 1 goes into the water. Each part then
    // cools to lava0 and at last to hills.
    EXPECT_EQ(map.typeAt(10, 10), "lava1");
    EXPECT_EQ(map.typeAt(10, 11), "lava1");
    map.frames(7 * SECOND);
    EXPECT_EQ(countTiles("lava0"), 2);
    map.frames(10 * SECOND);
    EXPECT_EQ(countTiles("hills"), 2);
    EXPECT_EQ(countTiles("sand"), 2);
    EXPECT_EQ(map.typeAt(50, 50), "lava3") << "dammed lava stays hot";
}

TEST(Lava, CrustsOverOnItsFiftyFirstStepAndTurnsToRockOnItsHundredAndFirst) {
    TestWorld map("hills");
    map.paint("lava0", {10, 10, 1, 1});
    map.paint("lava1", {20, 10, 1, 1});
    // Painting sets just the type, so the tiles are handed to the lava layer here, as for a loaded
    // map.
    world().lavaLayer->loadLavaTile(map.tile(10, 10));
    world().lavaLayer->loadLavaTile(map.tile(20, 10));

    // Maps each new pair of types to the step on which it appeared. Steps without a change leave
    // no entry, so the comparison below also rules out any further change.
    std::map<std::string, int> changes;
    for (int step = 1; step <= 120; ++step) {
        const std::string before = map.typeAt(10, 10) + " " + map.typeAt(20, 10);
        // One step of the lava, then one that only counts down.
        world().lavaLayer->update(1);
        world().lavaLayer->update(1);
        const std::string after = map.typeAt(10, 10) + " " + map.typeAt(20, 10);
        if (after != before) changes[after] = step;
    }
    // On step 51 the lava1 crusts over to lava0, and on step 101 both tiles turn to hills,
    // although one of them began a grade hotter.
    EXPECT_THAT(changes,
                testing::UnorderedElementsAre(testing::Pair("lava0 lava0", 51), testing::Pair("hills hills", 101)));
}

TEST(GreyGoo, EatsAnIslandAndStopsAtTheDeepSea) {
    TestWorld map;
    map.paint("soil", {10, 10, 12, 12});
    // The soil ends at x = 21, which leaves column 22 as a strip of deep sea between it and the
    // hills.
    map.paint("hills", {23, 10, 4, 4});
    world().greyGooLayer->add(map.tile(40, 40));
    world().greyGooLayer->add(map.tile(15, 15));
    // The first call aimed at the deep sea and left no goo there, so the one tile is that on the
    // soil.
    EXPECT_EQ(countTiles("grey_goo"), 1);

    map.frames(30 * SECOND);
    EXPECT_EQ(countTiles("hills"), 16);
    // What the goo has eaten ends as deep ocean, and no goo remains: everything but the 16 tiles
    // of hills is sea.
    EXPECT_EQ(countTiles("deep_ocean"), 128 * 128 - 16);
}

TEST(Animals, AppearOnlyOnIslandsOfFiveRegionsWithRoomAroundThem) {
    struct Case {
        const char* story;
        void (*prepare)(TestWorld&);
        bool appear;
    };
    const Case cases[] = {
        {"a cross of five chunks", [](TestWorld&) {}, true},
        {"an arm of the cross sunk",
         [](TestWorld& pMap) {
             // Sinks the eastern chunk, which leaves an island of four regions, one too few.
             pMap.paint("deep_ocean", {48, 32, 16, 16});
             pMap.settle();
         },
         false},
        {"four sheep in the middle",
         [](TestWorld& pMap) {
             // The sheep stand in the central chunk and take up its room.
             for (int i = 0; i < 4; ++i) world().createNewUnit("sheep", &pMap.tile(40, 40));
         },
         false},
        {"regions that have lost their island",
         [](TestWorld&) {
             for (MapChunk& chunk : world().mapChunkManager->list) {
                 // The regions stay but their link to the island is cut, as can happen between two
                 // recalculations; the spawning must cope with the null.
                 for (const auto& region : chunk.regions) region->island = nullptr;
             }
         },
         false},
        {"the law against it", [](TestWorld&) { world().worldLaws->world_law_animals_spawn.boolVal = false; }, false},
    };
    for (const Case& each : cases) {
        TestWorld map;
        paintMeadowCross(map);
        map.settle();
        // The animals stand where they appear, and the days go by quickly.
        DebugConfig::setOption(DebugOption::SystemUpdateUnits, false);
        Config::timeScale = 20;
        // Runs after settle(), so a case that paints has to settle the map again itself. The
        // creatures are counted afterwards, so that the four sheep are not taken for new arrivals.
        each.prepare(map);
        const size_t before = world().creaturesList.size();

        map.frames(1000);
        EXPECT_EQ(world().creaturesList.size() > before, each.appear) << each.story;
    }
}

TEST(Trees, GrowOnAfterTheMapHasShrunk) {
    TestWorld map("islands", "standard", 1);
    // Far enough through the zones of this map to lie beyond those of a tiny one.
    map.frames(200);

    Config::customMapSizeDefault = "tiny";
    // The new map has fewer zones than the old one. A position kept from the old map must not stop
    // the growth here, so trees have to appear again.
    world().generateNewMap("clear");
    map.paint("forest", {0, 0, 128, 128});
    map.frames(200);
    EXPECT_GT(world().buildingsList.size(), 10U);
}

TEST(Water, AfterAnyEditsNoPitIsLeftDryBesideWaterOrTheMapsEdge) {
    constexpr std::array TYPES{"pit_deep_ocean", "pit_shallow_waters", "pit_close_ocean", "soil",
                               "hills",          "shallow_waters",     "deep_ocean"};
    TestWorld map("sand", 4);
    // A fixed seed repeats the same strokes in each run, so a failure can be reproduced.
    Random random(4);
    for (int stroke = 0; stroke < 150; ++stroke) {
        const Vec2i corner{random.range(0, 128), random.range(0, 128)};
        Vec2i size{random.range(1, 40), random.range(1, 4)};
        // Strokes are long and narrow; about half are turned upright, which gives channels in both
        // directions.
        if (random.value() < 0.5f) std::swap(size.x, size.y);
        map.paint(TYPES[random.range(0, countOf(TYPES))], {corner.x, corner.y, size.x, size.y});
        // A few frames between strokes let the water start moving, so that later edits cut into a
        // flow under way.
        map.frames(random.range(1, 4));
    }

    map.frames(60 * SECOND);
    for (const WorldTile& tile : world().tilesList) {
        // After a minute without edits, a pit may remain only where neither water nor the map's
        // edge touches it.
        const bool reached = tile.world_edge || tile.IsWaterAround();
        ASSERT_FALSE(tile.Type().canBeFilled && reached) << tile.Type().name << " at " << tile.x << ", " << tile.y;
    }
}

TEST(GreyGoo, LetsGoOfATileThatSomethingElseHasChanged) {
    TestWorld map;
    map.paint("sand", {10, 10, 1, 1});
    world().greyGooLayer->add(map.tile(10, 10));
    // The goo layer still remembers this tile, though its type is now another. It must check the
    // type before it goes on eating, or the new hills would vanish.
    map.paint("hills", {10, 10, 1, 1});

    map.frames(30 * SECOND);
    EXPECT_EQ(map.typeAt(10, 10), "hills");
}
