/*
 * Runs the automatic Tester inside a real game on a tiny map and follows it through its stages.
 * The tester works as the game's frames pass, so the tests steer it by setting its timers, events
 * and stage between frames. The results are read from the world's creatures, the error count and
 * the number of worlds made.
 */
#include "devtools/Tester.h"
#include "app/Game.h"
#include "creatures/Actor.h"
#include "platform/core/Log.h"
#include "render/decor/GlowParticles.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <gtest/gtest.h>

namespace {

class TesterTest : public testing::Test {
protected:
    void SetUp() override {
        // The size has to be set before the game is made, because the game starts inside a world.
        Config::customMapSizeDefault = "tiny";
        game.emplace(Game::Start::InWorld);
    }

    void frames(int pCount) {
        for (int i = 0; i < pCount; ++i) game->frame();
    }

    static long count(std::string_view pSpecies) {
        return std::ranges::count_if(world().creaturesList,
                                     [&](const auto& pActor) { return pActor->stats->id == pSpecies; });
    }

    static long civilised() {
        long total = 0;
        for (const char* species : {"unit_human", "unit_orc", "unit_elf", "unit_dwarf"}) total += count(species);
        return total;
    }

    std::optional<Game> game;
};

} // namespace

TEST_F(TesterTest, WaitsASecondThenSetsTheRacesDownOneEventAFrame) {
    Tester tester;
    frames(1);
    ASSERT_EQ(tester.events.size() > 100, true) << "every power, and terrain four times";
    ASSERT_EQ(tester.eventsCivs.size(), 4u);
    // Together with the frame above this makes 59, one short of a second at sixty frames a second.
    frames(58);
    EXPECT_EQ(civilised(), 0) << "nothing within the first second";
    frames(120);
    EXPECT_GT(civilised(), 0);
    EXPECT_EQ(tester.testStage, TestStage::SPAWN_CIVS);
    frames(10 * 60);
    EXPECT_EQ(tester.testStage, TestStage::WAIT_CIVS);
    EXPECT_GT(tester.testStageTimer, 50);
}

TEST_F(TesterTest, ItsStartPutsOutTheSparksAndSmokeForGood) {
    // The same pointers are used again after generateNewMap, so the emitters must outlive a change
    // of map.
    GlowParticles* const emitters[] = {world().particlesFire.get(), world().particlesSmoke.get()};
    for (GlowParticles* emitter : emitters) emitter->spawn(5, 5, /*pRemoveCooldown=*/true);
    for (const GlowParticles* emitter : emitters) ASSERT_EQ(emitter->count(), 1) << "the options are on";
    Tester tester;
    frames(1);
    world().generateNewMap("clear");
    for (GlowParticles* emitter : emitters) {
        EXPECT_EQ(emitter->count(), 0);
        // The cooldown is lifted, so a count of zero cannot be put down to spawning too soon.
        emitter->spawn(5, 5, /*pRemoveCooldown=*/true);
        EXPECT_EQ(emitter->count(), 0);
    }
}

TEST_F(TesterTest, WaitingFiresNothingAndAPowerThatIsNotForTheTesterIsPassedOver) {
    Tester tester;
    // The first power is one the tester must not use, the second does not exist. Firing the second
    // logs an error, so an unchanged error count shows that the waiting stage fired nothing.
    tester.eventsCivs = {{"giantCrab"}, {"no_such_power"}};
    tester.timer = 0;
    tester.setTestStage(TestStage::WAIT_CIVS);
    const int errorsBefore = Log::errorCount();
    frames(120);
    EXPECT_EQ(Log::errorCount(), errorsBefore);

    tester.setTestStage(TestStage::SPAWN_CIVS);
    frames(120);
    EXPECT_EQ(count("giantCrab"), 0);
    EXPECT_GT(Log::errorCount(), errorsBefore) << "an unknown power is reported";
}

TEST_F(TesterTest, TheStagesGoRoundAndEndInANewWorld) {
    Tester tester;
    frames(2);
    tester.timer = 0;
    const int worlds = world().worldsMade;
    for (const TestStage next : {TestStage::WAIT_CIVS, TestStage::SPAWN_CHAOS, TestStage::REGENERATE}) {
        // An expired stage timer moves the tester on in the next frame, one stage at a time.
        tester.testStageTimer = 0;
        frames(1);
        EXPECT_EQ(tester.testStage, next);
    }
    // Entering REGENERATE makes no world yet; that happens when the stage ends, one step later.
    EXPECT_EQ(world().worldsMade, worlds);
    tester.testStageTimer = 0;
    frames(1);
    EXPECT_EQ(tester.testStage, TestStage::SPAWN_CIVS);
    EXPECT_GT(world().worldsMade, worlds);
}
