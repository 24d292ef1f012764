// The sound device. The windowed game opens one, and tests that listen. Without one, clips and voices behave the same
// in silence, and time passes for them only through `Audio::update`. The listener never moves: voices are placed
// around it.
#pragma once

namespace Audio {

/// Call before loading any clip. A machine with no sound device is not an error.
void openDevice();
void closeDevice();
bool hasDevice();

/// Once a frame, with the frame time.
void update(float pElapsed);

/// The sum of all frame times so far, in seconds.
double clock();

} // namespace Audio
