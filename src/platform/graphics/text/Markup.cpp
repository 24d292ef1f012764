/*
 * Converts between marked-up text and characters that each have a colour. `parse` eats the markup
 * from the front, either a tag, which changes a stack of colours, or a stretch of text, which
 * takes the colour on top. `literal` doubles each "<" so that `parse` gives it back as text.
 */
#include "platform/graphics/text/Markup.h"

#include "platform/graphics/text/Utf8.h"

namespace {

constexpr std::string_view OPENING = "<color=";
constexpr std::string_view CLOSING = "</color>";
constexpr char32_t LINE_SEPARATOR = 0x2028;
constexpr char32_t PARAGRAPH_SEPARATOR = 0x2029;
/// Shows nothing and has no direction.
constexpr char32_t WORD_JOINER = 0x2060;

/// The marks, embeddings, overrides and isolates that would set the direction of the letters round them.
bool turnsText(char32_t pCharacter) {
    return pCharacter == 0x061C || pCharacter == 0x200E || pCharacter == 0x200F ||
           (pCharacter >= 0x202A && pCharacter <= 0x202E) || (pCharacter >= 0x2066 && pCharacter <= 0x2069);
}

/// Applies the tag at the front to the stack of colours, and gives its length: 0 when there is none.
size_t readTag(std::string_view pMarkup, std::vector<Color32>& pColors) {
    if (pMarkup.starts_with(CLOSING)) {
        // The base colour at the bottom stays, so the stack is never empty. A closing tag too many
        // is still swallowed.
        if (pColors.size() > 1) pColors.pop_back();
        return CLOSING.size();
    }
    const size_t end = pMarkup.starts_with(OPENING) ? pMarkup.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return 0;
    const std::optional<Color32> color = parseColor(pMarkup.substr(OPENING.size(), end - OPENING.size()));
    if (!color) return 0;
    pColors.push_back(*color);
    // Counts the ">" too: for "<color=#43FF43>" it is found at 14 and the length is 15.
    return end + 1;
}

} // namespace

std::string Markup::literal(std::string_view pText) {
    std::u32string markup;
    for (char32_t character : Utf8::decode(pText)) {
        if (character == '<') markup += '<';
        if (character == '\n' || character == LINE_SEPARATOR || character == PARAGRAPH_SEPARATOR) character = ' ';
        // Swapped one for one, not dropped, to keep the character count.
        if (turnsText(character)) character = WORD_JOINER;
        markup += character;
    }
    return Utf8::encode(markup);
}

std::string Markup::colored(std::string_view pMarkup, Color32 pColor) {
    return fmt::format("{}#{:02X}{:02X}{:02X}>{}{}", OPENING, pColor.r, pColor.g, pColor.b, pMarkup, CLOSING);
}

Markup::Parsed Markup::parse(std::string_view pMarkup, Color32 pBaseColor) {
    Parsed parsed;
    std::vector<Color32> colors{pBaseColor};
    while (!pMarkup.empty()) {
        if (const size_t tagLength = readTag(pMarkup, colors)) {
            pMarkup.remove_prefix(tagLength);
            continue;
        }
        const bool escaped = pMarkup.starts_with("<<");
        if (escaped) pMarkup.remove_prefix(1);
        // Searching from 1 steps over a "<" at the front, be it escaped or no valid tag, so each
        // round consumes something and the loop ends. "a<<b" is read as "a", then "<b".
        const std::string_view plain = pMarkup.substr(0, pMarkup.find('<', 1));
        parsed.characters += Utf8::decode(plain);
        // Only the new places are filled, and they are counted in decoded characters, not bytes.
        parsed.colors.resize(parsed.characters.size(), colors.back());
        pMarkup.remove_prefix(plain.size());
    }
    return parsed;
}
