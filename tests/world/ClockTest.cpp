#include "world/MapStats.h"
#include "world/WorldTimer.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldTimer, ACountdownFiresOneUpdateAfterItRunsOut) {
    WorldTimer timer(2);
    std::string beats;
    for (int i = 0; i < 7; ++i) beats += timer.update(1) ? '!' : '.';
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

TEST(MapStats, AMonthEndsOnlyPastThreeSecondsAndDropsTheRest) {
    MapStats stats;
    int steps = 1;
    while (!stats.updateAge(0.5f)) ++steps;
    EXPECT_EQ(steps, 12 * 7);
    EXPECT_EQ(stats.year, 1);
    EXPECT_EQ(stats.month, 0);
}

} // namespace
