// The layers of the music, and when each wants to be heard. Their notes are in resources/music.
#pragma once

#include "render/sound/MusicCounters.h"

#include <functional>
#include <string>
#include <vector>

struct MusicRule {
    /// The name of its clip in the folder "music".
    std::string id;
    /// Belongs to the zoomed-out view, and not to the zoomed-in one.
    bool godView = false;
    std::function<bool(const MusicCounters&)> condition;

    bool shouldPlay(const MusicCounters& pCounters) const {
        return godView == pCounters.godView && condition(pCounters);
    }
};

const std::vector<MusicRule>& musicRules();
