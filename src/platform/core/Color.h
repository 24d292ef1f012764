// Colours: four bytes in pictures, four floats wherever they are mixed or faded.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

// Channels are not held to 0..1: sums and differences may leave that range until `toBytes` clamps
// them.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Only declared here, because `Color` is still incomplete inside its own body; the values
    // follow below the class.
    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    constexpr Color() = default;
    // Opaque unless told otherwise, whereas a default `Color` has alpha 0.
    constexpr Color(float pRed, float pGreen, float pBlue, float pAlpha = 1)
        : r(pRed), g(pGreen), b(pBlue), a(pAlpha) {}
    // Not explicit, so a `Color32` can be passed wherever a `Color` is expected.
    constexpr Color(Color32 pBytes)
        : r(pBytes.r / 255.0f), g(pBytes.g / 255.0f), b(pBytes.b / 255.0f), a(pBytes.a / 255.0f) {}

    /// Clamps each channel and truncates it, so that 0.5 becomes 127.
    constexpr Color32 toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    constexpr Color withAlpha(float pAlpha) const { return {r, g, b, pAlpha}; }

    constexpr Color operator+(Color pOther) const { return {r + pOther.r, g + pOther.g, b + pOther.b, a + pOther.a}; }
    constexpr Color operator-(Color pOther) const { return {r - pOther.r, g - pOther.g, b - pOther.b, a - pOther.a}; }
    constexpr Color operator*(Color pOther) const { return {r * pOther.r, g * pOther.g, b * pOther.b, a * pOther.a}; }
    // Scales alpha as well: half of opaque white has alpha 0.5. To change alpha alone, use
    // `withAlpha`.
    constexpr Color operator*(float pFactor) const { return {r * pFactor, g * pFactor, b * pFactor, a * pFactor}; }
    bool operator==(const Color&) const = default;

private:
    static constexpr uint8_t toByte(float pChannel) {
        // Must come before the cast: 1.5 * 255 = 382.5 does not fit a byte. NaN fails both tests
        // and gives 0.
        if (pChannel >= 1) return 255;
        return pChannel > 0 ? static_cast<uint8_t>(pChannel * 255) : 0;
    }
};

inline constexpr Color Color::WHITE{1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color32> parseColor(std::string_view pText);
