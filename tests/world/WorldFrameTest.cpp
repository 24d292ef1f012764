/*
 * Runs single frames of a world and checks what happens in them and in which order. Each case sets
 * a timer, a flag or a mark on a tile, steps the map with frames(), and reads the state back.
 * Together they cover the number of passes in a frame, the states that halt the clock or the
 * passes, the yearly ageing, and the rhythm in which changed tiles are redrawn.
 */
#include "assets/TerraformOptions.h"
#include "civilisation/cities/City.h"
#include "devtools/overlays/DebugLayer.h"
#include "devtools/overlays/DebugLayerCursor.h"
#include "devtools/overlays/PathFindingVisualiser.h"
#include "powers/ExplosionsEffects.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/layers/BurnedTilesLayer.h"
#include "render/layers/FireLayer.h"
#include "render/layers/PixelFlashEffects.h"
#include "render/layers/UnitLayer.h"
#include "support/WildsTest.h"
#include "world/Config.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

namespace {

class WorldFrame : public WildsTest {
protected:
    WorldFrame() {
        // Past the wait before the first recalculation of regions.
        runFor(1);
    }

    /// Around (60, 60), with a bonfire, so that it outlives its first year.
    City& foundCity() {
        // The settler founds a city only if its zone counts as good for one, so the mark is set by
        // hand. The founder's city is dereferenced right after, so checkSettlerAction() has to
        // have succeeded by then.
        Actor& founder = spawn("unit_human", 60, 60);
        founder.currentTile->zone->goodForNewCity = true;
        founder.checkSettlerAction();
        City& city = *founder.city;
        city.addBuilding(place("bonfire", 60, 62));
        return city;
    }

    void paintPond(int pX, int pY) { map.paint("deep_ocean", {pX, pY, 2, 2}); }
    // Painting a pond makes chunks dirty and a pass works them off, so an empty set tells that a
    // pass has run since.
    bool regionsAreUpToDate() const { return world().mapChunkManager->dirtyChunks.empty(); }
};

} // namespace

TEST_F(WorldFrame, FastModeRunsWholePassesOfTheSameStep) {
    Actor& sheep = spawn("sheep", 80, 80);
    City& city = foundCity();
    // A fraction is rounded up to a whole pass: 1.5 gives two passes and 2.01 gives three, while 0
    // gives none.
    const std::pair<float, int> cases[] = {{0, 0}, {1, 1}, {1.5f, 2}, {2, 2}, {2.01f, 3}};
    for (const auto& [fastMode, passes] : cases) {
        Config::actorFastMode = fastMode;
        sheep.core.attackTimer = city.timeoutConquer = 10;
        float expected = 10;
        // Subtracted step by step, as the passes do it. 10 - passes * FIXED_STEP could round
        // differently, and the comparison below is exact.
        for (int i = 0; i < passes; ++i) expected -= Time::FIXED_STEP;
        const float clockBefore = world().mapStats.worldTime;

        map.frames(1);
        EXPECT_EQ(sheep.core.attackTimer, expected) << "fast mode " << fastMode;
        EXPECT_EQ(city.timeoutConquer, expected) << "fast mode " << fastMode;
        // The clock keeps its own pace, whatever the passes.
        EXPECT_EQ(world().mapStats.worldTime, clockBefore + Time::FIXED_STEP) << "fast mode " << fastMode;
    }
}

TEST_F(WorldFrame, MapLayersStepInTheirFixedOrder) {
    const MapBox& box = world();
    const std::vector<const MapLayer*> expected{
        box.worldLayer,  box.unitLayer,  box.zoneLayer,        box.fireLayer,      box.burnedLayer, box.explosionLayer,
        box.conwayLayer, box.debugLayer, box.debugLayerCursor, box.pathVisualiser, box.flashEffects};
    std::vector<const MapLayer*> stepped;
    for (const auto& layer : box.mapLayers) stepped.push_back(layer.get());
    EXPECT_EQ(stepped, expected);
}

TEST_F(WorldFrame, PauseStopsTheClockButNotThePassesAndALoadingWorldStopsEverything) {
    struct Case {
        const char* state;
        bool* flag;
        bool value;
        bool clockRuns;
        bool passesRun;
    };
    const Case cases[] = {
        {"running", &Config::paused, false, true, true},
        {"paused", &Config::paused, true, false, true},
        {"loading", &Config::worldLoading, true, false, false},
        {"before the game", &Config::gameLoaded, false, false, false},
    };
    // The ponds lie at x = 14, 18, 22 and 26, so each case paints fresh ground and really makes
    // regions dirty.
    int x = 10;
    for (const Case& each : cases) {
        const bool before = std::exchange(*each.flag, each.value);
        paintPond(x += 4, 10);
        ASSERT_FALSE(regionsAreUpToDate());
        const float clockBefore = world().mapStats.worldTime;

        map.frames(1);
        EXPECT_EQ(world().mapStats.worldTime != clockBefore, each.clockRuns) << each.state;
        EXPECT_EQ(regionsAreUpToDate(), each.passesRun) << each.state;
        *each.flag = before;
        // With the flag back in place, this frame works off the regions that a halted case has
        // left dirty.
        map.frames(1);
    }
}

TEST_F(WorldFrame, ANewYearAgesTheCreaturesAndCitiesBeforeTheyStep) {
    // Held by handle, since the city might perish on the way; the assertion below then stops
    // before it is dereferenced.
    const Handle<City> city = foundCity();
    Actor& sheep = spawn("sheep", 64, 64);
    // Month 11 with a worldTime of 3 is the brink of a new year, which the single frame below
    // crosses.
    world().mapStats.month = 11;
    world().mapStats.worldTime = 3;
    const int age = sheep.data.age;

    map.frames(1);
    EXPECT_EQ(world().mapStats.year, 1);
    EXPECT_EQ(sheep.data.age, age + 1);
    ASSERT_TRUE(city);
    EXPECT_EQ(city->data.age, 1);
    // Another 200 frames must not age the sheep again: the ageing belongs to the turn of the year,
    // not to the frames after it.
    map.frames(200);
    EXPECT_EQ(sheep.data.age, age + 1);
}

TEST_F(WorldFrame, TerraformingIsDrawnInTheSameFrameAndOtherChangesWithinTwo) {
    WorldTile& marked = map.tile(30, 30);
    // Runs until the mark is gone, to find the redraw's place in its two-frame rhythm. Without
    // this, the counting below could begin on either frame.
    world().setTileDirty(marked, true);
    while (marked.dirty) map.frames(1);

    // The frame right after a redraw.
    world().setTileDirty(marked, true);
    map.frames(1);
    EXPECT_TRUE(marked.dirty) << "redrawn only every second frame";
    map.frames(1);
    EXPECT_FALSE(marked.dirty);

    // Again right after a redraw, when a marked tile would wait.
    WorldTile& terraformed = map.tile(40, 40);
    world().terraformTile2(terraformed, *TileTypeShortcut::sand, *TerraformPreset::nothing);
    map.frames(1);
    EXPECT_FALSE(terraformed.dirty);
}
