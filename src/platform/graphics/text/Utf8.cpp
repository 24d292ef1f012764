#include "platform/graphics/text/Utf8.h"

#include "platform/core/Math.h"

#include <clocale>
#include <cwctype>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool isContinuation(char pByte) {
    return (pByte & 0xC0) == 0x80;
}

/// Removes one character from the front. Names come from saves, so nothing is taken on trust.
char32_t takeCharacter(std::string_view& pText) {
    const auto lead = static_cast<unsigned char>(pText.front());
    pText.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if (pText.empty() || !isContinuation(pText.front())) return REPLACEMENT;
        character = character << 6 | (pText.front() & 0x3F);
        pText.remove_prefix(1);
    }
    return character <= LAST_CHARACTER ? character : REPLACEMENT;
}

} // namespace

std::u32string Utf8::decode(std::string_view pText) {
    std::u32string characters;
    while (!pText.empty()) characters += takeCharacter(pText);
    return characters;
}

std::string Utf8::encode(std::u32string_view pText) {
    constexpr std::array<unsigned, 4> LEADS{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : pText) {
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(LEADS[following] | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

int Utf8::length(std::string_view pText) {
    int count = 0;
    for (; !pText.empty(); ++count) takeCharacter(pText);
    return count;
}

std::string Utf8::shortened(std::string_view pText, int pCount) {
    // Asked for in every frame of a name on the map: a text of no more bytes than that is not looked into.
    if (countOf(pText) <= pCount) return std::string(pText);
    const int most = std::max(pCount, 0);
    std::string_view rest = pText;
    size_t kept = 0;
    for (int count = 0; !rest.empty(); ++count) {
        if (count == most) return std::string(pText.substr(0, kept)) + "…";
        takeCharacter(rest);
        // One fewer than the most, to leave room for the ellipsis.
        if (count + 1 < most) kept = pText.size() - rest.size();
    }
    return std::string(pText);
}

std::string Utf8::toUpper(std::string_view pText) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string characters = decode(pText);
    for (char32_t& character : characters) character = unicode ? towupper_l(character, unicode) : towupper(character);
    return encode(characters);
}
