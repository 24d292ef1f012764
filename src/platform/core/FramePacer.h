// Holds a loop to a frame rate, however fast the machine or its display.
#pragma once

#include "platform/core/Time.h"

class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds that the last one took.
    float waitForNextFrame(int pFramesPerSecond);

private:
    double frameStart = Time::realtimeSinceStartup();
    double due = frameStart;
};
