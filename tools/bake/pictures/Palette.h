// The colours that one source file can name, and the characters that stand for them in its grids.
#pragma once

#include "bake/pictures/ArtStatement.h"
#include "platform/core/Color.h"

#include <map>

class Palette {
public:
    using Ramp = std::vector<Color32>;

    struct Symbol {
        Color32 color;
        /// The marker that the character places, if any.
        std::string marker;
    };

    /// Takes a `ramp`, `legend` or `marker` statement. False for any other.
    bool define(const Phrase& pStatement);

    Color32 color(const std::string& pName, const SourceLocation& pWhere) const;
    /// The shades of a ramp, or the one colour of that name.
    Ramp shades(const std::string& pName, const SourceLocation& pWhere) const;
    const Symbol& symbol(char pLetter, const SourceLocation& pWhere) const;

    /// The darkest shade of the colour's ramp where that stands out, so that an outline is recoloured with its body.
    Color32 outlineFor(Color32 pColor) const;

private:
    Ramp colorsAfterName(const Phrase& pStatement) const;

    std::map<std::string, Ramp> ramps;
    std::map<char, Symbol> legend{{'.', {}}};
};

inline bool sameRgb(Color32 pFirst, Color32 pSecond) {
    return pFirst.r == pSecond.r && pFirst.g == pSecond.g && pFirst.b == pSecond.b;
}
