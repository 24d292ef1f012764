// The game that a script drives, and what has been measured of it.
#pragma once

#include "app/Game.h"
#include "devtools/DebugActorsSpeed.h"
#include "devtools/Tester.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Time.h"
#include "platform/graphics/GameWindow.h"

#include <optional>
#include <string>
#include <vector>

struct Scenario {
    /// Only for measuring what a real display costs. Without one, frames are drawn in memory.
    std::optional<GameWindow> window;
    Game game;
    /// While it is on.
    std::optional<Tester> tester;
    std::optional<DebugActorsSpeed> passes;
    /// While the sound device is open, frames keep to the real time, so that what it plays is heard as in the game.
    std::optional<FramePacer> pacer;
    Game::Drawing drawing = Game::Drawing::Off;
    /// How long each frame since the last report took.
    std::vector<double> frameMilliseconds;
    /// How long the last world took to make, save or load.
    double lastMilliseconds = 0;
    /// How long the last click took, from the press to what the release set off, the two frames included.
    double clickMilliseconds = 0;
    /// Texts seen in the interface that stand in for a key without a translation.
    std::vector<std::string> standInTexts;
    /// The resident memory at the last report, which the next one compares with.
    double residentAtLastReport = 0;

    void runFrames(int pCount);
};

struct MemoryUse {
    double residentMegabytes = 0;
    /// The most that was ever resident.
    double peakMegabytes = 0;
};

/// As the system counts it for this process.
MemoryUse memoryUse();

template <class Work>
double millisecondsOf(Work pWork) {
    const double start = Time::realtimeSinceStartup();
    pWork();
    return (Time::realtimeSinceStartup() - start) * 1000;
}
