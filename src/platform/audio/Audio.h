// The sound device and the listener. Only the windowed game opens a device. Without one, clips and voices behave the
// same in silence, and time passes for them only through `Audio::update`.
#pragma once

#include "platform/core/Math.h"

namespace Audio {

/// Call before loading any clip. A machine with no sound device is not an error.
void openDevice();
void closeDevice();
bool hasDevice();

/// Once a frame, with the frame time.
void update(float pElapsed);

/// The sum of all frame times so far, in seconds.
double clock();

/// The listener looks down at the map from z above it, with y up.
void setListener(Vec3 pPosition);

} // namespace Audio
