#include "platform/core/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

/// A longer stall, such as making a world, counts as this much, so that fades and slides are still seen after it.
constexpr double LONGEST_FRAME_SECONDS = 0.1;

} // namespace

float FramePacer::waitForNextFrame(int pFramesPerSecond) {
    // Counted from when the last frame was due, so that oversleeping evens out; but slow frames are not caught up.
    const double now = Time::realtimeSinceStartup();
    due = std::max(due + 1.0 / pFramesPerSecond, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));

    const double lastStart = frameStart;
    frameStart = Time::realtimeSinceStartup();
    return static_cast<float>(std::min(frameStart - lastStart, LONGEST_FRAME_SECONDS));
}
