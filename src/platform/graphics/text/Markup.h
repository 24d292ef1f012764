// The colour tags in drawn texts: "<color=#43FF43>+5</color>". They nest, and "<<" stands for a plain "<".
#pragma once

#include "platform/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Markup {

/// A text that is drawn as it stands, whatever it holds. Every name that was typed or loaded goes through this. It
/// stays on one line, and its characters keep their own direction: the marks that would turn them, or the text
/// round them, are kept as characters that show nothing, so that each character still has its place.
std::string literal(std::string_view pText);
std::string colored(std::string_view pMarkup, Color32 pColor);

struct Parsed {
    std::u32string characters;
    /// One for each character.
    std::vector<Color32> colors;
};

/// What is not a well-formed tag is text.
Parsed parse(std::string_view pMarkup, Color32 pBaseColor);

} // namespace Markup
