// The short message over the map that pops in, stays a few seconds and fades: the chosen power's name, the pause, a
// hint. Every call is harmless while no interface exists.
#pragma once

#include <string_view>

struct GodPower;

namespace SelectedPowerNameTip {

constexpr float DEFAULT_SECONDS = 3;

/// The position is "center", "top" or "cursor". With `pTranslate` the text is a localisation key.
void showNow(std::string_view pText, bool pTranslate, std::string_view pPosition, float pTime);

inline void showNowTop(std::string_view pKey) {
    showNow(pKey, true, "top", DEFAULT_SECONDS);
}

/// The bar's own messages, shown just above it: a power's name and description, or the text of a key.
void setText(const GodPower& pPower);
void setText(std::string_view pKey);

/// Starts the fade-out.
void hideNow();

} // namespace SelectedPowerNameTip
