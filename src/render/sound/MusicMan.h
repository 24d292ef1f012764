// The adaptive music: one box of layers for the zoomed-out view and one for the villages, following what the camera
// shows. It is heard, and loaded, only once the debug switch `SystemMusic` is on.
#pragma once

#include "devtools/DebugLine.h"
#include "render/sound/MusicCounters.h"

#include <string>
#include <vector>

class MusicPlayBox;

namespace MusicMan {

/// The object registry counts these anew in every pass.
inline MusicCounters counters;

/// Once a frame, with the frame time.
void update(float pElapsed);

const MusicPlayBox& godBox();
const MusicPlayBox& worldBox();

/// The lines of the developers' "Music" page.
std::vector<DebugLine> debug();

} // namespace MusicMan
