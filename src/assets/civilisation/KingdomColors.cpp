/*
 * Fills a fixed list of colour sets and hands out their indexes. `init` must run first, since the
 * other functions measure or walk `list`. `prepare` counts how often each index is held and leaves
 * the choice to `prepareByUses`, which also serves callers that already have the counts.
 */
#include "assets/civilisation/KingdomColors.h"

#include "world/ListExtensions.h"
#include "world/Toolbox.h"

namespace KingdomColors {

namespace {

constexpr float INSIDE_ALPHA = 0.6f;

void addColor(std::string_view pInside, std::string_view pOut, std::string_view pBannerIcon) {
    const Color inside = Toolbox::makeColor(pInside);
    // The id is taken before the push, so it equals the position in `list`. `prepareByUses` relies
    // on that when it indexes the counts.
    list.push_back({.id = countOf(list),
                    .colorBorderInside = inside,
                    .colorBorderInsideAlpha = inside.withAlpha(INSIDE_ALPHA),
                    .colorBorderOut = Toolbox::makeColor(pOut),
                    .colorBorderBannerIcon = Toolbox::makeColor(pBannerIcon)});
}

} // namespace

void init() {
    // Without this, a second run would append the sets again, with ids from 23 on.
    list.clear();
    addColor("#0094FF", "#0094FF", "#F0E52C");
    addColor("#009939", "#00A422", "#FFD499");
    addColor("#F9E484", "#F9E484", "#4C2C05");
    addColor("#FF0000", "#F07788", "#21DBC0");
    addColor("#D170FF", "#D170FF", "#FFFFFF");
    addColor("#FF5BA2", "#FF5BA2", "#35BBF0");
    addColor("#75AADB", "#75AADB", "#FFEDA8");
    addColor("#E05206", "#EE8606", "#000000");
    addColor("#009596", "#1BC9CA", "#545454");
    addColor("#FFCEC6", "#DDA17C", "#D0FF7B");
    addColor("#96E1FF", "#FFF58C", "#0D7587");
    addColor("#FFFFFF", "#FFFFFF", "#000000");
    addColor("#9EFFA9", "#D1D1D1", "#398B1D");
    addColor("#FFC142", "#FFC142", "#0094FF");
    addColor("#BF4C00", "#CC91B8", "#39D4CC");
    addColor("#FF9933", "#128807", "#A6FFA4");
    addColor("#FECB00", "#2299CC", "#FBFF6D");
    addColor("#FFFFFF", "#DD6D3F", "#42EC19");
    addColor("#6877D3", "#54D34F", "#E4EBFF");
    addColor("#FF533D", "#FFFFFF", "#303030");
    addColor("#4891D9", "#FAE042", "#303030");
    addColor("#009900", "#3CADFF", "#FBCE06");
    addColor("#FF5BA2", "#D170FF", "#FFF85F");
}

int prepare(std::span<const int> pColorsInWorld) {
    std::vector<int> uses(list.size());
    for (const int id : pColorsInWorld) {
        // `NONE` and indexes out of range are skipped, as they would write outside `uses`.
        if (validIndex(id) != NONE) ++uses[id];
    }
    return prepareByUses(uses);
}

int prepareByUses(std::span<const int> pUsesByIndex) {
    for (const KingdomColor& color : list) {
        // If kingdoms hold 0, 1, 1 and 3, the counts begin 1, 2, 0, 1 and the answer is 2. The
        // span needs an entry for each set.
        if (pUsesByIndex[color.id] == 0) return color.id;
    }
    return Toolbox::randomInt(0, countOf(list));
}

int validIndex(int pColorId) {
    // With 23 sets, 22 is kept, while 23 and -5 both become `NONE`.
    return pColorId >= 0 && pColorId < countOf(list) ? pColorId : NONE;
}

} // namespace KingdomColors
