// The adaptive music: one box of layers for the zoomed-out view and one for the villages, following what the camera
// shows. It is heard, and loaded, only once the debug switch `SystemMusic` is on.
#pragma once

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

/// A line of the developers' "Music" page. One with no label is a separator.
struct DebugLine {
    std::string label;
    std::string value;
};
std::vector<DebugLine> debug();

} // namespace MusicMan
