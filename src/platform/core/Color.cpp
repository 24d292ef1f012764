/*
 * Reads the hex digits of a colour as one number and cuts it into bytes.
 */
#include "platform/core/Color.h"

#include <charconv>

std::optional<Color32> parseColor(std::string_view pText) {
    const bool hasAlpha = pText.size() == 9;
    if ((pText.size() != 7 && !hasAlpha) || pText.front() != '#') return std::nullopt;

    uint32_t rgba = 0;
    const char* end = pText.data() + pText.size();
    // Parsing stops at the first character that is no hex digit, short of the end.
    if (std::from_chars(pText.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Opaque: 0xFF8000 becomes 0xFF8000FF.
    if (!hasAlpha) rgba = rgba << 8 | 0xFF;

    const auto byteAt = [rgba](int pShift) { return static_cast<uint8_t>(rgba >> pShift); };
    return Color32{byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}
