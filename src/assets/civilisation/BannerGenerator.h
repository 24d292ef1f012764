// Kingdom banners: a background and an icon, picked from the race's set by the kingdom's own seed.
#pragma once

#include "platform/storage/Resources.h"

#include <string>
#include <string_view>
#include <vector>

/// Seeds pick by index, so the count and order of a set's sprites never change.
struct BannerContainer {
    std::string id;
    SpriteList backrounds;
    SpriteList icons;
};

/// Light-coloured, to be tinted with the kingdom's `colorBorderOut` and `colorBorderBannerIcon`.
struct Banner {
    const Sprite* background = nullptr;
    const Sprite* icon = nullptr;

    bool operator==(const Banner&) const = default;
};

namespace BannerGenerator {

inline std::vector<BannerContainer> list;

void loadBannersFromResources();

/// The same seed always gives the same banner, and the world's chance is not touched. An unknown set has no sprites.
Banner pick(std::string_view pBannerId, int pSeed);

} // namespace BannerGenerator
