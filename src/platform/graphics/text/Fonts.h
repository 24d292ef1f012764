// The game's typefaces: Roboto Bold, and behind it one for each script that it lacks. They are found among the
// system's fonts, and need no display. Lengths are in ems: multiples of the text's size.
#pragma once

#include "platform/graphics/Image.h"

#include <optional>
#include <string_view>

namespace Fonts {

/// The index of the first typeface that can draw this character, and nothing when none of them can.
std::optional<int> faceFor(char32_t pCharacter);

/// Characters of one typeface and direction, in reading order: what is shaped in one piece.
struct Run {
    std::u32string_view characters;
    int face = 0;
    bool rightToLeft = false;
};

float measure(const Run& pRun);

struct Rendering {
    /// The shapes are in its alpha channel.
    Image image;
    /// Rows below the baseline.
    int descent = 0;
};

Rendering render(const Run& pRun, int pPixelSize);

} // namespace Fonts
