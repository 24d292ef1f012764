/*
 * Splits the text of a source into statements, going by how each joined line begins. A line at the
 * margin starts a statement, one that begins with a colon or comma adds steps to the last
 * statement, and any other indented line is a row of its grid. Braces pass through as part of a
 * word until a caller expands them with expandBraces. Numbers are also left as text and are
 * checked when a Phrase is asked for them, so errors carry the place of the phrase.
 */
#include "bake/pictures/ArtStatement.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <utility>

namespace {

constexpr int LARGEST_SIDE = 2048;
constexpr const char* BLANKS = " \t\r";

template <class T>
std::optional<T> parseNumber(std::string_view pText) {
    T value{};
    const auto [end, error] = std::from_chars(pText.data(), pText.data() + pText.size(), value);
    // The whole text must be used up, so "12px" is no number, nor is an empty text or a value too
    // large for the type.
    if (error != std::errc{} || end != pText.data() + pText.size()) return std::nullopt;
    return value;
}

/// The next line without its comment and trailing blanks, joined with those that continue it.
bool readLine(std::istream& pStream, std::string& pLine, int& pLinesRead) {
    pLine.clear();
    for (std::string piece; std::getline(pStream, piece);) {
        ++pLinesRead;
        // The comment goes before the trailing blanks do, so that a backslash followed by a
        // comment still continues the line. For a blank piece, npos + 1 wraps to 0 and leaves
        // nothing.
        piece = piece.substr(0, piece.find("//"));
        pLine += piece.substr(0, piece.find_last_not_of(BLANKS) + 1);
        if (!pLine.ends_with('\\')) return true;
        // The blank keeps the last word of this line apart from the first of the next.
        pLine.back() = ' ';
    }
    // Reached at the end of the text. Something is left only if the last line asked to be
    // continued.
    return !pLine.empty();
}

/// Colons and commas part the phrases of a line, except inside quotes and braces.
std::vector<Phrase> splitPhrases(const std::string& pLine, const SourceLocation& pWhere) {
    std::vector<Phrase> phrases;
    Phrase phrase{pWhere};
    std::string word;
    bool quoted = false;
    bool braced = false;
    // The added comma closes the last phrase, so nothing needs handling after the loop.
    for (char letter : pLine + ",") {
        const bool endsPhrase = !quoted && !braced && (letter == ':' || letter == ',');
        const bool endsWord = endsPhrase || (!quoted && !braced && (letter == ' ' || letter == '\t'));
        if (letter == '{' || letter == '}') braced = letter == '{';
        if (letter == '"') {
            // Quotes themselves are dropped but keep the spaces between them. Inside braces spaces
            // are dropped instead, so "{oak, elm}" becomes "{oak,elm}".
            quoted = !quoted;
        } else if (!endsWord && (quoted || letter != ' ')) {
            word += letter;
        }
        if (endsWord && !word.empty()) {
            (phrase.command.empty() ? phrase.command : phrase.arguments.emplace_back()) = std::exchange(word, {});
        }
        // Phrases without a command are skipped, such as the empty one before the colon that opens
        // a line of steps.
        if (endsPhrase && !phrase.command.empty()) phrases.push_back(std::exchange(phrase, {pWhere}));
    }
    if (quoted || braced) throw SourceError(pWhere, "a quote or brace is never closed");
    return phrases;
}

GridRow splitRow(const std::string& pLine, const SourceLocation& pWhere) {
    GridRow row{pWhere};
    std::istringstream stream(pLine);
    for (std::string frame; stream >> frame;) row.frames.push_back(frame);
    return row;
}

std::vector<std::string> braceChoices(const std::string& pInside, const SourceLocation& pWhere) {
    std::vector<std::string> choices;
    std::istringstream stream(pInside);
    for (std::string choice; std::getline(stream, choice, ',');) {
        const size_t dots = choice.find("..");
        if (dots == std::string::npos) {
            choices.push_back(choice);
            continue;
        }
        const auto first = parseNumber<int>(choice.substr(0, dots));
        const auto last = parseNumber<int>(choice.substr(dots + 2));
        if (!first || !last) throw SourceError(pWhere, fmt::format("'{}' is not a range of numbers", choice));
        // A leading zero fixes the width: "08..10" gives 08, 09 and 10, while "8..10" gives 8, 9
        // and 10.
        const int digits = choice.starts_with('0') ? static_cast<int>(dots) : 1;
        const int direction = *last < *first ? -1 : 1;
        // Both ends are included and the range may run down: "3..1" gives 3, 2 and 1.
        for (int i = *first; i != *last + direction; i += direction)
            choices.push_back(fmt::format("{:0{}}", i, digits));
    }
    // getline reports no piece for an empty text or after a final comma, so that empty choice is
    // added here: "a," means "a" or nothing.
    if (pInside.empty() || pInside.ends_with(',')) choices.emplace_back();
    return choices;
}

} // namespace

const std::string& Phrase::word(int pIndex) const {
    if (pIndex >= count()) fail(fmt::format("'{}' needs more arguments", command));
    return arguments[pIndex];
}

float Phrase::number(int pIndex) const {
    const auto value = parseNumber<float>(word(pIndex));
    if (!value) fail(fmt::format("'{}' is not a number", word(pIndex)));
    return *value;
}

int Phrase::integer(int pIndex) const {
    const auto value = parseNumber<int>(word(pIndex));
    if (!value) fail(fmt::format("'{}' is not a whole number", word(pIndex)));
    return *value;
}

int Phrase::size(int pIndex) const {
    const int value = integer(pIndex);
    if (value < 1 || value > LARGEST_SIDE) fail(fmt::format("{} is not a size from 1 to {}", value, LARGEST_SIDE));
    return value;
}

std::vector<ArtStatement> parseArt(const std::string& pFile, std::string_view pText) {
    std::vector<ArtStatement> statements;
    std::istringstream stream{std::string(pText)};
    std::string line;
    int linesRead = 0;
    for (SourceLocation where{pFile, 1}; readLine(stream, line, linesRead); where.line = linesRead + 1) {
        const size_t indent = line.find_first_not_of(BLANKS);
        if (indent == std::string::npos) continue;
        const bool holdsSteps = line[indent] == ':' || line[indent] == ',';
        if ((holdsSteps || indent > 0) && statements.empty()) throw SourceError(where, "this belongs to no statement");
        if (indent > 0 && !holdsSteps) {
            statements.back().rows.push_back(splitRow(line, where));
            continue;
        }
        std::vector<Phrase> phrases = splitPhrases(line, where);
        // At the margin the first phrase is the head and the rest are steps. On a line that opens
        // with a colon or comma all phrases are steps.
        if (!holdsSteps && !phrases.empty()) {
            statements.push_back({phrases.front()});
            phrases.erase(phrases.begin());
        }
        for (Phrase& step : phrases) statements.back().steps.push_back(std::move(step));
    }
    return statements;
}

std::vector<std::string> expandBraces(const std::string& pWord, const SourceLocation& pWhere) {
    const size_t open = pWord.find('{');
    // Without an opening brace the search starts at npos and finds nothing, so one test covers
    // both missing braces.
    const size_t close = pWord.find('}', open);
    if (close == std::string::npos) return {pWord};
    std::vector<std::string> words;
    for (const std::string& choice : braceChoices(pWord.substr(open + 1, close - open - 1), pWhere)) {
        // The rest of the word is expanded for each choice, so the last brace changes fastest:
        // "{a,b}{0..1}" gives a0, a1, b0 and b1.
        for (const std::string& rest : expandBraces(pWord.substr(close + 1), pWhere)) {
            words.push_back(pWord.substr(0, open).append(choice).append(rest));
        }
    }
    return words;
}

std::string replaceAll(std::string pText, char pPlaceholder, std::string_view pReplacement) {
    // The search resumes after the inserted text, so a placeholder within the replacement is left
    // alone and the loop ends.
    for (size_t at = 0; (at = pText.find(pPlaceholder, at)) != std::string::npos; at += pReplacement.size()) {
        pText.replace(at, 1, pReplacement);
    }
    return pText;
}
