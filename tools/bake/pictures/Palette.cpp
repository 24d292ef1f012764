/*
 * Looks up colours by name or grid character, and finds outlines for given colours. Statements
 * fill the ramps and the legend through define, which resolves colour names at once, so a ramp has
 * to be defined before another statement uses it. Later definitions replace earlier ones of the
 * same name.
 */
#include "bake/pictures/Palette.h"

#include <algorithm>

namespace {

constexpr Color32 DARK_OUTLINE{0x17, 0x12, 0x1F, 255};
constexpr Color32 SOFT_OUTLINE{0x4E, 0x44, 0x60, 255};
constexpr int PALEST_OUTLINE_SUM = 380;
constexpr Color OFF_PALETTE_OUTLINE{0.35f, 0.32f, 0.42f};

} // namespace

bool Palette::define(const Phrase& pStatement) {
    if (pStatement.command == "ramp") {
        const Ramp colors = colorsAfterName(pStatement);
        if (colors.empty()) pStatement.fail("a ramp needs colours");
        ramps[pStatement.word(0)] = colors;
    } else if (pStatement.command == "legend") {
        const std::string& letters = pStatement.word(0);
        const Ramp colors = colorsAfterName(pStatement);
        // Compared after braces and ramps are expanded, so one ramp of four shades can serve four
        // characters.
        if (colors.size() != letters.size()) {
            pStatement.fail(fmt::format("{} characters for {} colours", letters.size(), colors.size()));
        }
        for (size_t i = 0; i < letters.size(); ++i) legend[letters[i]] = {colors[i]};
    } else if (pStatement.command == "marker") {
        if (pStatement.word(0).size() != 1) pStatement.fail("a marker is one character");
        legend[pStatement.word(0)[0]] = {color(pStatement.word(2), pStatement.where), pStatement.word(1)};
    } else {
        return false;
    }
    return true;
}

Palette::Ramp Palette::colorsAfterName(const Phrase& pStatement) const {
    Ramp colors;
    for (int i = 1; i < pStatement.count(); ++i) {
        for (const std::string& name : expandBraces(pStatement.word(i), pStatement.where)) {
            for (Color32 shade : shades(name, pStatement.where)) colors.push_back(shade);
        }
    }
    return colors;
}

Color32 Palette::color(const std::string& pName, const SourceLocation& pWhere) const {
    if (pName == "clear") return {};
    if (const size_t slash = pName.find('/'); slash != std::string::npos) {
        // Wrapped as a phrase so that the number is parsed and reported like any other argument.
        // An opacity of 50 becomes 127 and replaces the alpha that the colour had.
        const Phrase opacity{pWhere, "opacity", {pName.substr(slash + 1)}};
        Color32 faded = color(pName.substr(0, slash), pWhere);
        faded.a = static_cast<uint8_t>(std::clamp(opacity.integer(0), 0, 100) * 255 / 100);
        return faded;
    }
    if (const auto literal = parseColor(pName)) return *literal;
    // The last character is the shade, counted from 1: "skin3" is index 2 of "skin". A '0' wraps
    // round to a huge index and fails the size check.
    if (const auto ramp = ramps.find(pName.substr(0, pName.size() - 1)); ramp != ramps.end()) {
        const size_t shade = pName.back() - '1';
        if (shade < ramp->second.size()) return ramp->second[shade];
    }
    throw SourceError(pWhere, fmt::format("unknown colour '{}'", pName));
}

Palette::Ramp Palette::shades(const std::string& pName, const SourceLocation& pWhere) const {
    const auto ramp = ramps.find(pName);
    return ramp != ramps.end() ? ramp->second : Ramp{color(pName, pWhere)};
}

const Palette::Symbol& Palette::symbol(char pLetter, const SourceLocation& pWhere) const {
    const auto found = legend.find(pLetter);
    if (found == legend.end()) throw SourceError(pWhere, fmt::format("unknown colour '{}'", pLetter));
    return found->second;
}

// The first ramp by name that holds the colour decides. Its first shade is taken as the darkest,
// so ramps have to run from dark to light.
Color32 Palette::outlineFor(Color32 pColor) const {
    for (const auto& [name, ramp] : ramps) {
        if (std::none_of(ramp.begin(), ramp.end(), [&](Color32 pShade) { return sameRgb(pShade, pColor); })) continue;
        const Color32 darkest = ramp.front();
        // A ramp whose darkest shade is still pale, such as 200 + 100 + 90 = 390, gets the soft
        // outline instead.
        if (darkest.r + darkest.g + darkest.b > PALEST_OUTLINE_SUM) return SOFT_OUTLINE;
        // The darkest shade can't outline itself, since the line would not show.
        return sameRgb(darkest, pColor) ? DARK_OUTLINE : darkest;
    }
    return (Color(pColor) * OFF_PALETTE_OUTLINE).withAlpha(1).toBytes();
}
