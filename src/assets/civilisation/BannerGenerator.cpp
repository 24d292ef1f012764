/*
 * Loads a background sheet and an icon sheet for each of four races, and picks one sprite from
 * each by seed.
 */
#include "assets/civilisation/BannerGenerator.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace BannerGenerator {

namespace {

const Sprite* pickSprite(SpriteList pSprites, Random& pRandom) {
    // An empty sheet gives null and draws no number.
    return pSprites.empty() ? nullptr : pSprites[pRandom.range(0, countOf(pSprites))];
}

} // namespace

void loadBannersFromResources() {
    list.clear();
    for (const std::string id : {"dwarves", "elves", "humans", "orcs"}) {
        const std::string folder = "banners/" + id;
        list.push_back({id, Resources::sheet(folder + "/background"), Resources::sheet(folder + "/icon")});
    }
}

Banner pick(std::string_view pBannerId, int pSeed) {
    for (const BannerContainer& set : list) {
        if (set.id != pBannerId) continue;
        Random random(pSeed);
        Banner banner;
        // The background takes the first draw and the icon the next, so swapping these lines would
        // give the same seeds other banners.
        banner.background = pickSprite(set.backrounds, random);
        banner.icon = pickSprite(set.icons, random);
        return banner;
    }
    return {};
}

} // namespace BannerGenerator
