/*
 * Turns parsed markup into words that can be wrapped, and lines into runs in drawing order. The
 * constructor settles what does not depend on a width: directions first, since the choice of faces
 * looks at them, then faces, then words, whose widths need both. Characters, colours, `faces` and
 * `levels` are parallel, one entry per character, and words and lines are index ranges into them.
 * `breakLines` packs the words for one width, and `runsOf` splits and orders a line it gave.
 * `cutTo` builds a new layout from shortened text.
 */
#include "platform/graphics/text/TextLayout.h"

#include "platform/core/Math.h"

#include <fribidi.h>
#include <utility>

namespace {

constexpr char32_t NON_JOINER = 0x200C;
constexpr std::u32string_view ELLIPSIS = U"…";
constexpr std::u32string_view NEVER_FIRST = U"，。、！？：；）》」』”…,.!?:;)%";
constexpr std::u32string_view NEVER_LAST = U"（《「『“(";
/// Keeps a text that was measured at a width from wrapping at that very width.
constexpr float SLACK = 0.01f;

bool isIdeograph(char32_t pCharacter) {
    return (pCharacter >= 0x2E80 && pCharacter <= 0x9FFF) || (pCharacter >= 0xFF00 && pCharacter <= 0xFFEF);
}

// After a hyphen, a digit or a space forbids the break: "well-known" may part before the k, but
// "3-4" stays whole. Otherwise one side has to be an ideograph, so the punctuation lists do not
// affect purely Latin words.
bool canBreakBetween(char32_t pBefore, char32_t pAfter) {
    if (pBefore == '-') return pAfter > '9';
    if (!isIdeograph(pBefore) && !isIdeograph(pAfter)) return false;
    return NEVER_LAST.find(pBefore) == NEVER_LAST.npos && NEVER_FIRST.find(pAfter) == NEVER_FIRST.npos;
}

} // namespace

TextLayout::TextLayout(Markup::Parsed pText, bool pRightToLeft) : text(std::move(pText)), rightToLeft(pRightToLeft) {
    // One character replaces one, so the colours still match by index. A tab becomes a space,
    // where a line can break; the line feed stays, because it ends a paragraph.
    for (char32_t& character : text.characters) {
        if (character < ' ' && character != '\n') character = ' ';
    }
    chooseDirections(pRightToLeft);
    chooseFaces();
    findWords();
}

void TextLayout::chooseFaces() {
    const std::u32string& characters = text.characters;
    const int count = countOf(characters);
    const auto isGap = [&](int pAt) { return characters[pAt] == ' ' || characters[pAt] == NON_JOINER; };
    // What no typeface has is drawn as the first one's box for a missing letter.
    const auto faceOf = [&](int pAt) { return static_cast<uint8_t>(Fonts::faceFor(characters[pAt]).value_or(0)); };
    for (int i = 0; i < count; ++i) {
        // The first character takes its own face even if it is a gap, so that `i - 1` and
        // `faces.back()` below have something to look at.
        if (!isGap(i) || i == 0) {
            faces.push_back(faceOf(i));
            continue;
        }
        // A space goes with the words that read in its own direction: one between a Hebrew word and a Latin name is
        // the Hebrew one's, on whichever side of the name it stands, and as wide as the other.
        int next = i;
        while (next < count && isGap(next)) ++next;
        // In a right-to-left line, Hebrew is at level 1 and a Latin name at level 2. The space
        // after the name is at 1, like the Hebrew that follows, and takes that word's face. The
        // space before the name is at 1 like the Hebrew in front, and keeps the previous face.
        const bool withNext = levels[i - 1] != levels[i] && next < count && levels[next] == levels[i];
        faces.push_back(withNext ? faceOf(next) : faces.back());
    }
}

void TextLayout::chooseDirections(bool pRightToLeft) {
    const int count = countOf(text.characters);
    const std::vector<FriBidiChar> characters(text.characters.begin(), text.characters.end());
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    // Filled with 0, left to right, which stays for line feeds and for the paragraphs skipped
    // below.
    levels.resize(count);
    if (count == 0) return;
    fribidi_get_bidi_types(characters.data(), count, types.data());
    fribidi_get_bracket_types(characters.data(), count, types.data(), brackets.data());

    for (int begin = 0, end = 0; begin < count; begin = end + 1) {
        end = static_cast<int>(std::min(text.characters.find('\n', begin), text.characters.size()));
        const bool hasRightToLeft = std::any_of(types.begin() + begin, types.begin() + end,
                                                [](FriBidiCharType pType) { return FRIBIDI_IS_RTL(pType); });
        if (!hasRightToLeft) continue;
        // FriBidi writes the direction it settled on back into this variable, so it has to be set
        // afresh for each paragraph. `FRIBIDI_PAR_ON` leaves the choice to the first letter with a
        // direction.
        FriBidiParType direction = pRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
        [[maybe_unused]] const FriBidiLevel depth = fribidi_get_par_embedding_levels_ex(
            &types[begin], &brackets[begin], end - begin, &direction, &levels[begin]);
    }
}

// Spaces are measured apart from the word before them, so that a line can end without them. An
// empty paragraph gives an empty word, and so a line of its own; a line feed at the very end of
// the text adds no further line.
void TextLayout::findWords() {
    const std::u32string& characters = text.characters;
    const int count = countOf(characters);
    for (int next = 0; next < count;) {
        Word word{.begin = next, .end = next};
        while (word.end < count && characters[word.end] != ' ' && characters[word.end] != '\n') {
            ++word.end;
            if (word.end < count && canBreakBetween(characters[word.end - 1], characters[word.end])) break;
        }
        next = word.end;
        while (next < count && characters[next] == ' ') ++next;
        word.width = widthOf(word.begin, word.end);
        word.spaceAfter = widthOf(word.end, next);
        word.endsParagraph = next == count || characters[next] == '\n';
        if (word.endsParagraph) ++next;
        words.push_back(word);
    }
}

std::vector<TextLayout::Line> TextLayout::breakLines(float pMaxWidth) const {
    pMaxWidth += SLACK;
    std::vector<Line> lines;
    std::optional<Line> line;
    float space = 0;
    for (const Word& word : words) {
        // The space counts only if another word joins the line. With words of 2 and 3, a space of
        // 0.25 and a width of 5, the sum of 5.25 exceeds 5.01, so the second word starts a new
        // line.
        if (line && line->width + space + word.width <= pMaxWidth) {
            line = Line{line->begin, word.end, line->width + space + word.width};
        } else {
            if (line) lines.push_back(*line);
            line = cutToFit({word.begin, word.end, word.width}, pMaxWidth, lines);
        }
        space = word.spaceAfter;
        if (word.endsParagraph) {
            lines.push_back(*line);
            line.reset();
        }
    }
    return lines;
}

/// Adds the full lines that are cut from an overlong word, and gives the rest.
TextLayout::Line TextLayout::cutToFit(Line pLine, float pMaxWidth, std::vector<Line>& pLines) const {
    if (pLine.width <= pMaxWidth) return pLine;
    Line piece{pLine.begin, pLine.begin, 0};
    // A piece takes its first character however wide it is, so even a tiny width makes progress.
    // Five characters of width 1 at a limit of 2.01 give two full lines of 2 and a rest of 1.
    for (int i = pLine.begin; i < pLine.end; ++i) {
        const float width = widthOf(i, i + 1);
        if (piece.end > piece.begin && piece.width + width > pMaxWidth)
            pLines.push_back(std::exchange(piece, {i, i, 0}));
        piece.end = i + 1;
        piece.width += width;
    }
    return piece;
}

float TextLayout::widestWord() const {
    float widest = 0;
    for (const Word& word : words) widest = std::max(widest, word.width);
    return widest;
}

std::vector<TextLayout::ColoredRun> TextLayout::runsOf(const Line& pLine) const {
    std::vector<ColoredRun> runs;
    std::vector<int> depths;
    for (int begin = pLine.begin, end = 0; begin < pLine.end; begin = end) {
        end = endOfRun(begin, pLine.end);
        runs.push_back(runAt(begin, end));
        depths.push_back(levels[begin]);
    }

    // From the deepest level outward, each stretch at least that deep is turned round.
    const int deepest = depths.empty() ? 0 : *std::max_element(depths.begin(), depths.end());
    // Runs a, B, 2, D at depths 0, 1, 2, 1: depth 2 turns a single run, then depth 1 turns the
    // last three, which gives a, D, 2, B. `depths` need not be turned along, because a deeper
    // stretch lies wholly inside the shallower one turned after it.
    for (int depth = deepest; depth > 0; --depth) {
        for (size_t begin = 0, end = 0; begin < runs.size(); begin = ++end) {
            while (end < runs.size() && depths[end] >= depth) ++end;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(begin),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
        }
    }
    return runs;
}

int TextLayout::endOfRun(int pBegin, int pLimit) const {
    int end = pBegin + 1;
    while (end < pLimit && faces[end] == faces[pBegin] && levels[end] == levels[pBegin] &&
           text.colors[end] == text.colors[pBegin])
        ++end;
    return end;
}

TextLayout::ColoredRun TextLayout::runAt(int pBegin, int pEnd) const {
    const std::u32string_view characters = std::u32string_view(text.characters).substr(pBegin, pEnd - pBegin);
    return {{characters, faces[pBegin], levels[pBegin] % 2 == 1}, text.colors[pBegin]};
}

TextLayout TextLayout::cutTo(float pMaxWidth) const {
    const Fonts::Run ellipsis{ELLIPSIS, Fonts::faceFor(ELLIPSIS[0]).value_or(0)};
    // Can be below 0 at a very small width; then no character is kept and the ellipsis stands
    // alone.
    const float room = pMaxWidth - Fonts::measure(ellipsis);
    const int count = countOf(text.characters);
    Markup::Parsed cut;
    const auto copy = [&](int pBegin, int pEnd) {
        cut.characters.append(text.characters, pBegin, pEnd - pBegin);
        cut.colors.insert(cut.colors.end(), text.colors.begin() + pBegin, text.colors.begin() + pEnd);
    };
    for (int begin = 0; begin <= count;) {
        const int end = static_cast<int>(std::min(text.characters.find('\n', begin), text.characters.size()));
        if (widthOf(begin, end) <= pMaxWidth + SLACK) {
            copy(begin, end);
        } else {
            int shown = endThatFits(begin, end, room);
            while (shown > begin && text.characters[shown - 1] == ' ') --shown;
            copy(begin, shown);
            cut.characters += ELLIPSIS;
            // The ellipsis needs a colour entry too, or the colours would fall out of step with
            // the characters of later paragraphs.
            cut.colors.push_back(text.colors[std::max(shown - 1, begin)]);
        }
        if (end < count) copy(end, end + 1);
        begin = end + 1;
    }
    return {std::move(cut), rightToLeft};
}

/// The furthest end of a line from `pBegin` that is no wider than that, and leaves no accent without its letter.
int TextLayout::endThatFits(int pBegin, int pEnd, float pMaxWidth) const {
    int low = pBegin;
    int high = pEnd;
    while (low < high) {
        // Rounded up so that `low = middle` gets further: between 3 and 4 it tries 4, where
        // rounding down would try 3 again without end.
        const int middle = low + (high - low + 1) / 2;
        if (widthOf(pBegin, middle) <= pMaxWidth) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    while (low > pBegin && low < pEnd && fribidi_get_bidi_type(text.characters[low]) == FRIBIDI_TYPE_NSM) --low;
    return low;
}

float TextLayout::widthOf(int pBegin, int pEnd) const {
    float width = 0;
    for (int begin = pBegin, end = 0; begin < pEnd; begin = end) {
        end = endOfRun(begin, pEnd);
        width += Fonts::measure(runAt(begin, end));
    }
    return width;
}
