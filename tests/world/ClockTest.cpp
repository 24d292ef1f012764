/*
 * Steps the timers and the calendar by fixed amounts and records each answer as a character, so
 * that a whole rhythm is compared as one string.
 */
#include "platform/core/Time.h"
#include "world/MapStats.h"
#include "world/WorldTimer.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldTimer, ACountdownFiresOneUpdateAfterItRunsOut) {
    WorldTimer timer(2);
    std::string beats;
    for (int i = 0; i < 7; ++i) beats += timer.update(1) ? '!' : '.';
    // 2 falls to 1, then to 0, and the third update finds it run out, fires and starts again: a
    // beat every three updates, not two.
    EXPECT_EQ(beats, "..!..!.");
}

TEST(WorldTimer, AStopwatchIsActiveFromItsFirstUpdateUntilOneAfterItsLast) {
    WorldTimer watch = WorldTimer::stopWatch(1);
    watch.startTimer();
    std::string states;
    for (int i = 0; i < 4; ++i) {
        states += watch.isActive ? '+' : '-';
        watch.update(0.5f);
    }
    EXPECT_EQ(states, "-++-");
}

TEST(WorldTimer, TheFrameTimeStandsInForAStepOfMinusOne) {
    Time::deltaTime = 0.5f;
    WorldTimer timer(1);
    std::string beats;
    for (int i = 0; i < 6; ++i) beats += timer.update(WorldTimer::FRAME_TIME) ? '!' : '.';
    EXPECT_EQ(beats, "..!..!");
}

TEST(WorldTimer, AOneOffCountdownEndsOnceAtOrBelowZero) {
    // Unlike WorldTimer, this fires on the very call that reaches zero: 3, 2, 1, 0 is the third. A
    // countdown already at zero stays silent.
    const std::tuple<float, float, std::string> cases[] = {
        {3, 1, "..!..."}, {3, 0.7f, "....!."}, {0.5f, 1, "!....."}, {0, 1, "......"}};
    for (const auto& [start, step, expected] : cases) {
        float timer = start;
        std::string beats;
        for (int i = 0; i < 6; ++i) beats += countdownEnds(timer, step) ? '!' : '.';
        EXPECT_EQ(beats, expected) << start << " by " << step;
    }
}

TEST(MapStats, AMonthEndsOnlyPastThreeSecondsAndDropsTheRest) {
    MapStats stats;
    int steps = 1;
    while (!stats.updateAge(0.5f)) ++steps;
    // Six updates make exactly 3, which is not yet past it; the seventh ends the month. Carrying
    // the spare 0.5 over would shorten later months to six.
    EXPECT_EQ(steps, 12 * 7);
    EXPECT_EQ(stats.year, 1);
    EXPECT_EQ(stats.month, 0);
}

} // namespace
