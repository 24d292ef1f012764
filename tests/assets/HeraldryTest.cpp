#include "assets/civilisation/BannerGenerator.h"
#include "assets/civilisation/KingdomColors.h"
#include "platform/graphics/Sprite.h"
#include "support/LibrariesTest.h"

#include <numeric>
#include <set>

using Heraldry = LibrariesTest;

TEST_F(Heraldry, AKingdomTakesTheFirstFreeColourOrElseAny) {
    EXPECT_EQ(KingdomColors::prepare({}), 0);
    EXPECT_EQ(KingdomColors::prepare(std::vector{3, KingdomColors::NONE, 0, 1}), 2);

    std::vector<int> all(23);
    std::iota(all.begin(), all.end(), 0);
    std::set<int> chosen;
    for (int i = 0; i < 500; ++i) chosen.insert(KingdomColors::prepare(all));
    EXPECT_EQ(chosen, std::set(all.begin(), all.end()));
}

TEST_F(Heraldry, AColourIndexOutsideTheListCountsAsNone) {
    EXPECT_EQ(KingdomColors::validIndex(0), 0);
    EXPECT_EQ(KingdomColors::validIndex(22), 22);
    EXPECT_EQ(KingdomColors::validIndex(23), KingdomColors::NONE);
    EXPECT_EQ(KingdomColors::validIndex(-7), KingdomColors::NONE);
}

TEST_F(Heraldry, ABannerDependsOnItsSeedAloneAndLeavesTheWorldsChanceBe) {
    const Sprite sprites[3] = {};
    const Sprite* const sheet[] = {&sprites[0], &sprites[1], &sprites[2]};
    BannerGenerator::list = {{"otters", sheet, sheet}, {"bare", {}, {}}};
    Random undisturbed = Toolbox::sharedRandom;

    std::set<std::pair<const Sprite*, const Sprite*>> seen;
    for (int seed = 0; seed < 200; ++seed) {
        const Banner banner = BannerGenerator::pick("otters", seed);
        EXPECT_EQ(BannerGenerator::pick("otters", seed), banner);
        seen.emplace(banner.background, banner.icon);
    }
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(Toolbox::sharedRandom.bits(), undisturbed.bits());

    EXPECT_EQ(BannerGenerator::pick("bare", 1), Banner{});
    EXPECT_EQ(BannerGenerator::pick("unknown", 1), Banner{});
    BannerGenerator::list.clear();
}
