// The colour sets that tell kingdoms apart. Saves hold a set's index, so their order never changes.
#pragma once

#include "platform/core/Color.h"

#include <span>
#include <vector>

struct KingdomColor {
    int id = 0;
    Color colorBorderInside;
    Color colorBorderInsideAlpha;
    /// Also tints the banner's background.
    Color colorBorderOut;
    Color colorBorderBannerIcon;
};

namespace KingdomColors {

/// The index of a kingdom that has no colours yet.
inline constexpr int NONE = -1;

/// By index. The sets keep their addresses for the whole run.
inline std::vector<KingdomColor> list;

void init();

/// The index for a new kingdom: the first that the world's kingdoms leave free, or else a random one.
int prepare(std::span<const int> pColorsInWorld);
/// The same, from how many kingdoms hold each index.
int prepareByUses(std::span<const int> pUsesByIndex);

/// An index from a save: one that names no set counts as `NONE`.
int validIndex(int pColorId);

} // namespace KingdomColors
