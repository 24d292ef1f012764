/*
 * Switches debug options on, singly or together, and reads back the colours that the overlay
 * layers give to single tiles. The fixture sets up a grass world in which each painted thing has a
 * known place, and its colorAt updates the main layer before reading it. The path layer needs no
 * such update: it is drawn when a path is calculated. The cursor layer is updated by hand after
 * the pointer has moved. The switches are static and outlive a test, so the fixture resets them
 * before and after each one.
 */
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "devtools/overlays/DebugLayer.h"
#include "devtools/overlays/DebugLayerCursor.h"
#include "devtools/overlays/PathFindingVisualiser.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "support/TestWorld.h"
#include "world/DebugConfig.h"
#include "world/paths/AStarFinder.h"
#include "world/regions/MapChunk.h"
#include "world/regions/UnitZones.h"
#include "world/tiles/TileZone.h"

#include <gtest/gtest.h>

namespace {

using enum DebugOption;

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 GRAY{127, 127, 127, 255};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 NOTHING{};

/// Grass, a farmer, a house and a claimed tile, each on its own tile and in its own zone.
struct DebugOverlays : testing::Test {
    // The members are built before this body runs, so the world exists by now. The farmer and the
    // claimed tile come before unitZones is recalculated, and the two zones are marked by hand to
    // give CityPlaces one of each kind.
    DebugOverlays() {
        DebugConfig::init();
        map.settle();
        farmer = world().createNewUnit("unit_human", &map.tile(20, 20));
        farmer->setJob(*AssetManager::jobs.get("farmer"));
        world().addBuilding(*BuildingLibrary::get("house_human"), map.tile(40, 40));
        farmer->data.profession = UnitProfession::Unit;
        farmer->setKingdom(world().kingdoms->getHidden("nature"));
        map.tile(60, 60).targetedBy = *farmer;
        world().unitZones->recalc();
        map.tile(0, 0).zone->goodForNewCity = false;
        map.tile(8, 0).zone->goodForNewCity = true;
    }
    ~DebugOverlays() override { DebugConfig::init(); }

    // The update comes first, so the colour shows the switches as they are now. Some tests call
    // this and drop the result, just for the update.
    Color32 colorAt(int pX, int pY) {
        world().debugLayer->update(0.02f);
        return world().debugLayer->pixel(map.tile(pX, pY));
    }

    TestWorld map{"grass"};
    Actor* farmer = nullptr;
};

} // namespace

TEST_F(DebugOverlays, EachSwitchPaintsItsOwnStructure) {
    struct Case {
        DebugOption option;
        Vec2i tile;
        Color32 color;
    };
    // Tiles 0 and 8 lie in neighbouring zones, which gives the two colours of the chequer. Nobody
    // walks at (90, 90), so ActivePaths paints nothing there, yet the layer must still be shown.
    const Case cases[] = {
        {CityZones, {0, 0}, GRAY},          {CityZones, {8, 0}, WHITE}, {CityPlaces, {0, 0}, RED},
        {CityPlaces, {8, 0}, BLUE},         {Buildings, {40, 40}, RED}, {TargetedBy, {60, 60}, BLUE},
        {DisplayUnitTiles, {20, 20}, BLUE}, {JobFarmer, {20, 20}, RED}, {ProUnit, {20, 20}, BLUE},
        {ActivePaths, {90, 90}, NOTHING},
    };
    for (const Case& each : cases) {
        DebugConfig::setOption(each.option, true);
        EXPECT_EQ(colorAt(each.tile.x, each.tile.y), each.color) << DebugConfig::nameOf(each.option);
        EXPECT_TRUE(world().debugLayer->isShown()) << DebugConfig::nameOf(each.option);
        // Off again, so that the next case finds only its own colour.
        DebugConfig::setOption(each.option, false);
    }
}

TEST_F(DebugOverlays, ALaterPassPaintsOverAnEarlierOneAndTheChequerHidesTheChunks) {
    DebugConfig::setOption(Chunks, true);
    const Color32 chunk = colorAt(0, 0);
    EXPECT_NE(chunk, NOTHING);
    EXPECT_NE(chunk, colorAt(16, 0)) << "neighbouring chunks look alike";
    DebugConfig::setOption(CityZones, true);
    EXPECT_EQ(colorAt(0, 0), GRAY);

    // An unloading farmer is green, over its tile's zone and whatever else lies there.
    DebugConfig::setOption(JobFarmer, true);
    farmer->core.currentState = ActorState::UnloadResources;
    EXPECT_EQ(colorAt(20, 20), GREEN);
}

TEST_F(DebugOverlays, AJobThatNobodyHasPaintsNothingButKeepsTheLayerShown) {
    DebugConfig::setOption(JobBlacksmith, true);
    colorAt(0, 0);
    EXPECT_TRUE(world().debugLayer->isShown());
    for (const WorldTile& tile : world().tilesList) ASSERT_EQ(world().debugLayer->pixel(tile), NOTHING);
}

TEST_F(DebugOverlays, AllSwitchesOffHideTheLayerAndTakeAwayWhatItPainted) {
    DebugConfig::setOption(Buildings, true);
    ASSERT_EQ(colorAt(40, 40), RED);
    DebugConfig::setOption(Buildings, false);
    EXPECT_EQ(colorAt(40, 40), NOTHING);
    EXPECT_FALSE(world().debugLayer->isShown());
}

TEST_F(DebugOverlays, RecalculatedChunksAreRedUntilTheListStartsAfresh) {
    DebugConfig::setOption(ChunksDirty, true);
    colorAt(0, 0);
    map.paint("shallow_waters", {3, 3, 1, 1});
    map.settle();
    EXPECT_EQ(colorAt(3, 3), RED);
    EXPECT_EQ(colorAt(40, 3), NOTHING);
    // Sixty passes of 0.02 seconds make 1.2 seconds, long enough for the list of recalculated
    // chunks to be emptied.
    for (int pass = 0; pass < 60; ++pass) world().debugLayer->update(0.02f);
    EXPECT_EQ(colorAt(3, 3), NOTHING);
}

TEST_F(DebugOverlays, AWorldResetLeavesNoTileOfTheOldWorldPainted) {
    DebugConfig::setOption(CityZones, true);
    DebugConfig::setOption(ChunksDirty, true);
    map.paint("shallow_waters", {3, 3, 1, 1});
    map.settle();
    colorAt(0, 0);
    // A larger grid: the painted tiles and the recalculated chunks of the old one are gone with it.
    world().setMapSize(3, 3);
    world().finishMakingWorld();
    for (const WorldTile& tile : world().tilesList) ASSERT_EQ(world().debugLayer->pixel(tile), NOTHING);
    DebugConfig::setOption(ChunksDirty, false);
    // 150 / 8 is 18, and 18 + 18 is even, so grey, by the same rule that makes (0, 0) grey and (8,
    // 0) white.
    EXPECT_EQ(colorAt(150, 150), (150 / 8 + 150 / 8) % 2 == 0 ? GRAY : WHITE);
}

TEST_F(DebugOverlays, TheLastPathShowsItsSearchAndItsTilesOnlyWhileSwitchedOn) {
    // A lake in the way makes the search look about.
    map.paint("deep_ocean", {20, 0, 2, 30});
    map.settle();
    std::vector<WorldTile*> path;
    // The lake covers x 20 and 21 from y 0 to 29, between the start and the goal, so the straight
    // way is barred. With the switch off, the search must leave the layer blank.
    world().calcPath(map.tile(10, 10), map.tile(30, 12), path, {});
    const PathFindingVisualiser& layer = *world().pathVisualiser;
    EXPECT_EQ(layer.pixel(map.tile(20, 11)), NOTHING);

    DebugConfig::setOption(LastPath, true);
    world().calcPath(map.tile(10, 10), map.tile(30, 12), path, {});
    ASSERT_FALSE(path.empty());
    // The path is drawn over the colours of the search, so each of its tiles is blue.
    for (const WorldTile* tile : path) EXPECT_EQ(layer.pixel(*tile), BLUE);
    // Looks through the closed list that the finder still holds from the last search, so it has to
    // be asked before the next calcPath.
    const auto shows = [&](Color32 pColor) {
        return std::ranges::any_of(world().tilePathFinder->closedList,
                                   [&](const WorldTile* pTile) { return layer.pixel(*pTile) == pColor; });
    };
    EXPECT_TRUE(shows(RED)) << "the tiles that the search was done with";
    EXPECT_TRUE(shows(GREEN)) << "the tiles that it still had open";
    EXPECT_EQ(layer.pixel(map.tile(100, 100)), NOTHING);

    // A road being planned leaves the last walk on the picture.
    std::vector<WorldTile*> road;
    world().calcPath(map.tile(100, 100), map.tile(104, 100), road, {.road = true});
    ASSERT_FALSE(road.empty());
    EXPECT_EQ(layer.pixel(map.tile(100, 100)), NOTHING);
    EXPECT_EQ(layer.pixel(*path.front()), BLUE);

    // Switched off, the picture stays as it was.
    DebugConfig::setOption(LastPath, false);
    // Called directly, past calcPath, to show that showPath itself draws nothing while the switch
    // is off.
    world().pathVisualiser->showPath(nullptr, std::vector{&map.tile(100, 100)});
    EXPECT_EQ(layer.pixel(map.tile(100, 100)), NOTHING);
    EXPECT_EQ(layer.pixel(*path.front()), BLUE);
}

TEST_F(DebugOverlays, TheCursorLayerShowsThePointersChunkAndKeepsItsPictureOffTheMap) {
    DebugConfig::setOption(CursorChunk, true);
    Screen::setSize(640, 360);
    Camera::main().position = {64, 64};
    // The injected move takes effect with beginFrame, so that must come before the tile under the
    // pointer is asked for.
    Input::Inject::mouseMove(Camera::main().worldToScreen(Vec2{64.5f, 64.5f}));
    Input::beginFrame();
    WorldTile* pointed = world().getMouseTilePos();
    ASSERT_TRUE(pointed);
    world().debugLayerCursor->update(0.02f);
    const Color32 highlight{255, 255, 255, 119};
    for (const WorldTile* tile : pointed->chunk->tiles) ASSERT_EQ(world().debugLayerCursor->pixel(*tile), highlight);

    // Off the map there is no chunk to show; the layer keeps its last picture, and only the update
    // after the switch goes off clears it.
    Input::Inject::mouseMove({-100, -100});
    Input::beginFrame();
    world().debugLayerCursor->update(0.02f);
    EXPECT_EQ(world().debugLayerCursor->pixel(*pointed), highlight);

    DebugConfig::setOption(CursorChunk, false);
    world().debugLayerCursor->update(0.02f);
    EXPECT_EQ(world().debugLayerCursor->pixel(*pointed), NOTHING);
}
