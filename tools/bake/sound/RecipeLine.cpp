/*
 * Reads recipe files into lines of words, settings and notes, and hands out their values with
 * checks. `readFile` cuts comments, parses each line and joins lines of bare notes to the part
 * above. Callers then take settings by key; a read removes the setting, and `finish` comes last to
 * reject what is left. Faults throw a SourceError that carries the line's place.
 */
#include "bake/sound/RecipeLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>

// Needs at least one point. '900>200>100' at 0.25 lies halfway between 900 and 200, and gives 900
// * (2/9)^0.5, about 424.
float Curve::at(float pFraction) const {
    if (points.size() == 1) return points[0];
    const float place = pFraction * static_cast<float>(points.size() - 1);
    // At fraction 1 `place` is the last point, which has no next one, so the last pair is used.
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

std::vector<std::string> splitAt(std::string_view pText, char pSeparator) {
    // There is one piece even for empty text, and '1,,2' gives an empty one in the middle, which
    // `parseNumber` rejects.
    std::vector<std::string> pieces(1);
    for (const char letter : pText) {
        if (letter == pSeparator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::vector<RecipeLine> RecipeLine::readFile(const std::filesystem::path& pFile) {
    std::ifstream stream(pFile);
    if (!stream) throw SourceError(pFile.string(), 1, "cannot read the file");
    std::vector<RecipeLine> recipeLines;
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        RecipeLine recipeLine;
        recipeLine.where = {pFile.string(), ++lineNumber};
        // Cut before quotes are read, so a '#' inside quotes starts a comment as well.
        recipeLine.parse(line.substr(0, line.find('#')));
        if (!recipeLine.words.empty()) {
            recipeLines.push_back(std::move(recipeLine));
        } else if (!recipeLine.notes.empty()) {
            // A line of bare notes extends the part above it. A leading '|' is kept as a token and
            // starts a new bar; a leading ':' is dropped, so the notes join the last bar.
            if (recipeLines.empty() || recipeLines.back().notes.empty()) recipeLine.fail("these bars continue no part");
            std::vector<std::string>& part = recipeLines.back().notes;
            part.insert(part.end(), recipeLine.notes.begin(), recipeLine.notes.end());
        }
    }
    return recipeLines;
}

void RecipeLine::parse(const std::string& pLine) {
    indented = pLine.starts_with(' ');
    std::istringstream stream(pLine);
    bool inNotes = false;
    for (std::string token; stream >> std::quoted(token);) {
        const size_t equals = token.find('=');
        // Once the notes begin, a token with '=' is a note too.
        if (inNotes || token == "|") {
            inNotes = true;
            notes.push_back(token);
        } else if (token == ":") {
            inNotes = true;
        } else if (equals == std::string::npos) {
            words.push_back(token);
        } else if (words.empty() || !settings.emplace(token.substr(0, equals), token.substr(equals + 1)).second) {
            fail(fmt::format("'{}' is out of place or set twice", token));
        }
    }
}

const std::string& RecipeLine::word(size_t pIndex) const {
    if (pIndex >= words.size()) fail(fmt::format("something must follow '{}'", words.back()));
    return words[pIndex];
}

float RecipeLine::parseNumber(std::string_view pText) const {
    float value = 0;
    const char* end = pText.data() + pText.size();
    const auto result = std::from_chars(pText.data(), end, value);
    // from_chars stops at the first character it cannot use, so '12x' must be caught by the end
    // pointer; it also accepts 'inf' and 'nan'.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        fail(fmt::format("'{}' is not a number", pText));
    return value;
}

Curve RecipeLine::parseCurve(std::string_view pText) const {
    Curve result;
    for (const std::string& point : splitAt(pText, '>')) {
        result.points.push_back(parseNumber(point));
        if (result.points.back() <= 0) fail(fmt::format("'{}' must stay above 0", pText));
    }
    return result;
}

std::vector<std::string> RecipeLine::takeList(const std::string& pKey) {
    // An absent key gives an empty list, which stands for the default; 'len=' gives one empty item
    // and so fails as a number.
    const auto setting = settings.extract(pKey);
    return setting ? splitAt(setting.mapped(), ',') : std::vector<std::string>();
}

std::vector<float> RecipeLine::numbers(const std::string& pKey) {
    std::vector<float> values;
    for (const std::string& item : takeList(pKey)) values.push_back(parseNumber(item));
    return values;
}

float RecipeLine::number(const std::string& pKey, float pDefault, float pMin, float pMax) {
    const std::vector<float> values = numbers(pKey);
    // The default is returned without a check against the range.
    if (values.empty()) return pDefault;
    if (values.size() > 1 || values[0] < pMin || values[0] > pMax) {
        fail(fmt::format("'{}' takes one number from {} to {}", pKey, pMin, pMax));
    }
    return values[0];
}

int RecipeLine::integer(const std::string& pKey, int pDefault, int pMin, int pMax) {
    const float value = number(pKey, pDefault, pMin, pMax);
    if (value != std::trunc(value)) fail(fmt::format("'{}' takes a whole number", pKey));
    return static_cast<int>(value);
}

std::pair<float, float> RecipeLine::pair(const std::string& pKey) {
    const std::vector<float> values = numbers(pKey);
    if (values.empty()) return {0, 0};
    if (values.size() != 2 || values[0] <= 0 || values[1] <= 0)
        fail(fmt::format("'{}' takes two numbers above 0", pKey));
    return {values[0], values[1]};
}

std::vector<Curve> RecipeLine::curves(const std::string& pKey) {
    std::vector<Curve> values;
    for (const std::string& item : takeList(pKey)) values.push_back(parseCurve(item));
    return values;
}

Curve RecipeLine::curve(const std::string& pKey) {
    const std::vector<Curve> values = curves(pKey);
    if (values.size() > 1) fail(fmt::format("'{}' takes one value", pKey));
    return values.empty() ? Curve() : values[0];
}

void RecipeLine::finish(size_t pWordCount) const {
    // Too few words are caught by `word`, so the count here is an upper bound.
    if (words.size() > pWordCount) fail(fmt::format("unexpected '{}'", words[pWordCount]));
    if (!settings.empty()) fail(fmt::format("unknown setting '{}'", settings.begin()->first));
}
