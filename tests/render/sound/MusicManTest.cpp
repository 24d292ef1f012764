/*
 * Sets the counters that describe the world, lets time pass in small frames and checks which music
 * layers are active. Most tests write the counters by hand; one builds seven cities and lets the
 * running world fill them. The last test looks at the voices themselves, at their volume during a
 * fade and at their place in the tune.
 */
#include "render/sound/MusicMan.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "platform/audio/Audio.h"
#include "render/camera/MoveCamera.h"
#include "render/sound/MusicPlayBox.h"
#include "render/terrain/QualityChanger.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/tiles/TileZone.h"

#include <gmock/gmock.h>

namespace {

using MusicMan::counters;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Music : public testing::Test {
protected:
    Music() {
        Config::gameLoaded = true;
        DebugConfig::setOption(DebugOption::SystemMusic, true);
    }

    static std::vector<std::string> heardAfter(float pSeconds, const std::function<void()>& pWorldStep = {}) {
        // A power of two, so the times add up without rounding and one second is exactly 64
        // frames.
        constexpr float FRAME = 1.0f / 64;
        for (float time = 0; time < pSeconds; time += FRAME) {
            // The world moves first, so that the music of this frame already follows its new
            // state.
            if (pWorldStep) pWorldStep();
            Audio::update(FRAME);
            MusicMan::update(FRAME);
        }
        std::vector<std::string> ids;
        for (const MusicPlayBox* box : {&MusicMan::godBox(), &MusicMan::worldBox()}) {
            // A layer counts as heard as long as it is active, and that includes its fade-out.
            for (const MusicLayer* layer : box->active) ids.push_back(layer->rule.id);
        }
        return ids;
    }
};

using MusicOfTheWorld = Music;

TEST_F(Music, FollowsItsSwitchAtAnyTime) {
    counters = {.godView = true};
    DebugConfig::setOption(DebugOption::SystemMusic, false);
    EXPECT_THAT(heardAfter(1), IsEmpty());
    DebugConfig::setOption(DebugOption::SystemMusic, true);
    EXPECT_THAT(heardAfter(1), UnorderedElementsAre("m_god_base"));
    DebugConfig::setOption(DebugOption::SystemMusic, false);
    // A fade takes one second; the tenth on top lets it finish and the layer leave the list.
    EXPECT_THAT(heardAfter(1.1f), IsEmpty());
}

TEST_F(Music, ZoomedOutItFollowsTheKingdoms) {
    counters = {.godView = true, .world_size = 7};
    counters.of(MusicRace::Human).kingdom_exists = true;
    counters.countBuilding(MusicRace::Human, 1);
    // Seven kingdoms count as a middle-sized world and five as a small one. Neither list has a
    // layer for the humans, though their kingdom exists.
    EXPECT_THAT(heardAfter(2), UnorderedElementsAre("m_god_base", "m_god_worldsize_med"));

    counters.world_size = 5;
    counters.of(MusicRace::Orc).kingdom_exists = true;
    EXPECT_THAT(heardAfter(2), UnorderedElementsAre("m_god_base", "m_god_worldsize_small", "m_god_race_orc"));
}

TEST_F(MusicOfTheWorld, ZoomedOutOverSevenHumanKingdomsPlaysTheBaseAndTheMiddleSizedWorld) {
    TestWorld map("soil");
    // The game starts with the music off; the player switches it on in a world.
    DebugConfig::setOption(DebugOption::SystemMusic, true);
    const Race& humans = *AssetManager::raceLibrary.get("human");
    for (const Vec2i spot : {Vec2i{20, 20}, {60, 20}, {100, 20}, {20, 60}, {60, 60}, {100, 60}, {20, 100}}) {
        // No kingdom is passed in, so each city founds its own, as the count below confirms.
        ASSERT_TRUE(world().buildNewCity(*map.tile(spot.x, spot.y).zone, nullptr, humans));
    }
    ASSERT_EQ(world().kingdoms->list_civs.size(), 7u);
    world().moveCamera->jumpTo({64, 64}, 150);
    ASSERT_TRUE(world().qualityChanger->lowRes);

    // Runs one frame of the world before each frame of music, and no counter is set by hand.
    EXPECT_THAT(heardAfter(3, [&] { map.frames(1); }), UnorderedElementsAre("m_god_base", "m_god_worldsize_med"));
}

TEST_F(Music, ZoomedInItFollowsTheVillageAndItsGround) {
    // Zoomed in with nothing counted, there is silence, not even a base layer.
    EXPECT_THAT(heardAfter(1), IsEmpty());
    for (int i = 0; i < 25; ++i) {
        counters.countBuilding(MusicRace::Human, i == 4 ? 3 : 1);
        // Of 25 grounds all have grass, 20 are frozen and 10 have trees, yet snow is expected: the
        // commonest ground does not simply win.
        counters.countGround({.frozen = i < 20, .trees = i < 10, .grass = true});
    }
    EXPECT_THAT(heardAfter(2),
                UnorderedElementsAre("m_village_human_size_med", "m_village_human_adv_int", "m_village_env_snow"));
}

TEST_F(Music, ALayerJoinsInStepAndFinishesItsFadeOutBeforeItReturns) {
    counters = {.godView = true};
    heardAfter(5);
    counters.world_size = 1;
    heardAfter(0.5f);
    const std::vector<MusicLayer*>& active = MusicMan::godBox().active;
    ASSERT_EQ(active.size(), 2u);
    // These voices belong to the layers, not to the list, so they can still be read after a layer
    // has left it and returned.
    const Voice& base = active[0]->voice;
    const Voice& tune = active[1]->voice;
    // The tune joined half a second ago but stands at 5.5, where the base is, instead of starting
    // from its beginning.
    EXPECT_NEAR(tune.time(), 5.5f, 0.02f);
    EXPECT_NEAR(tune.volume(), 0.5f, 0.02f);

    heardAfter(1);
    counters.world_size = 0;
    heardAfter(0.25f);
    counters.world_size = 1;
    heardAfter(0.5f);
    // A quarter of a second took the volume from 1 to 0.75. Asking for the layer again does not
    // turn the fade, so half a second later it is down to 0.25.
    EXPECT_NEAR(tune.volume(), 0.25f, 0.02f);
    heardAfter(0.75f);
    // The first 0.25 of these seconds end the fade-out, and the other 0.5 bring the volume back up
    // to half.
    EXPECT_NEAR(tune.volume(), 0.5f, 0.02f);
    EXPECT_NEAR(tune.time(), base.time(), 1e-3f);
}

} // namespace
