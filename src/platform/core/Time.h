// The clocks of a frame.
#pragma once

#include <cstdint>

namespace Time {

/// The simulation advances by this much in every frame, however long the frame really took.
constexpr float FIXED_STEP = 0.02f;

/// Seconds that the last frame took: the clock of the interface, fades and sounds.
inline float deltaTime = 1.0f / 60;

/// Frames begun since the start.
inline int64_t frameCount = 0;

/// Wall-clock seconds since the start. For measuring only: the world must never depend on it.
double realtimeSinceStartup();

} // namespace Time
