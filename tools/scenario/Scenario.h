// The game that a script drives, and what has been measured of it.
#pragma once

#include "app/Game.h"
#include "platform/core/Time.h"

#include <vector>

struct Scenario {
    Game game;
    Game::Drawing drawing = Game::Drawing::Off;
    /// How long each frame since the last report took.
    std::vector<double> frameMilliseconds;
    /// How long the last world took to make, save or load.
    double lastMilliseconds = 0;

    void runFrames(int pCount);
};

template <class Work>
double millisecondsOf(Work pWork) {
    const double start = Time::realtimeSinceStartup();
    pWork();
    return (Time::realtimeSinceStartup() - start) * 1000;
}
