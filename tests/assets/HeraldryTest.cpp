/*
 * Checks how kingdoms get their colours and banners. Both are looked up in shared lists, colours
 * by index and banners by race id and seed, so the tests pin the order of the lists as well as
 * their content. The last test swaps the banner list for a small one and puts the loaded one back.
 */
#include "assets/civilisation/BannerGenerator.h"
#include "assets/civilisation/KingdomColors.h"
#include "platform/graphics/Sprite.h"
#include "support/LibrariesTest.h"

#include <algorithm>
#include <numeric>
#include <set>

using Heraldry = LibrariesTest;

TEST_F(Heraldry, AKingdomTakesTheFirstFreeColourOrElseAny) {
    EXPECT_EQ(KingdomColors::prepare({}), 0);
    // Colours 0, 1 and 3 are taken and NONE is passed over, which leaves 2 as the lowest free one.
    EXPECT_EQ(KingdomColors::prepare(std::vector{3, KingdomColors::NONE, 0, 1}), 2);

    std::vector<int> all(23);
    std::iota(all.begin(), all.end(), 0);
    std::set<int> chosen;
    // With all 23 colours taken the pick falls to chance. If each is equally likely, 500 draws
    // miss one of them in far less than one run in a million.
    for (int i = 0; i < 500; ++i) chosen.insert(KingdomColors::prepare(all));
    EXPECT_EQ(chosen, std::set(all.begin(), all.end()));
}

TEST_F(Heraldry, ColourSetsKeepTheirIndexAndTheOrderOfTheirColours) {
    ASSERT_EQ(KingdomColors::list.size(), 23u);
    for (int i = 0; i < 23; ++i) {
        const KingdomColor& set = KingdomColors::list[i];
        EXPECT_EQ(set.id, i);
        EXPECT_EQ(set.colorBorderInsideAlpha, set.colorBorderInside.withAlpha(0.6f)) << i;
    }
    const KingdomColor& red = KingdomColors::list[3];
    EXPECT_EQ(red.colorBorderInside, Toolbox::makeColor("#FF0000"));
    EXPECT_EQ(red.colorBorderOut, Toolbox::makeColor("#F07788"));
    EXPECT_EQ(red.colorBorderBannerIcon, Toolbox::makeColor("#21DBC0"));
}

TEST_F(Heraldry, AColourIndexOutsideTheListCountsAsNone) {
    EXPECT_EQ(KingdomColors::validIndex(0), 0);
    EXPECT_EQ(KingdomColors::validIndex(22), 22);
    EXPECT_EQ(KingdomColors::validIndex(23), KingdomColors::NONE);
    EXPECT_EQ(KingdomColors::validIndex(-7), KingdomColors::NONE);
}

// Saved kingdoms pick their banner by place in a set, so the sets and their sizes stay as they are.
TEST_F(Heraldry, EachCivilisedRaceHasASetOfPaleGreyBannersForTheKingdomsToTint) {
    const std::tuple<const char*, size_t, size_t, const char*> sets[] = {
        {"dwarves", 6, 8, "hammer"}, {"elves", 6, 8, "leaf"}, {"humans", 6, 8, "crown"}, {"orcs", 6, 8, "skull"}};
    ASSERT_EQ(BannerGenerator::list.size(), std::size(sets));
    for (size_t i = 0; i < std::size(sets); ++i) {
        const auto& [id, backgrounds, icons, firstIcon] = sets[i];
        const BannerContainer& set = BannerGenerator::list[i];
        SCOPED_TRACE(id);
        EXPECT_EQ(set.id, id);
        ASSERT_EQ(set.backrounds.size(), backgrounds);
        ASSERT_EQ(set.icons.size(), icons);
        EXPECT_EQ(set.icons[0]->name, firstIcon);

        for (SpriteList sheet : {set.backrounds, set.icons}) {
            for (const Sprite* sprite : sheet) {
                int opaque = 0;
                int pale = 0;
                for (int y = 0; y < sprite->height(); ++y) {
                    for (int x = 0; x < sprite->width(); ++x) {
                        const Color32 pixel = sprite->pixel(x, y);
                        // Pixels that are not fully opaque are left out of both counts and may
                        // have any colour.
                        if (pixel.a < 255) continue;
                        ++opaque;
                        EXPECT_TRUE(pixel.r == pixel.g && pixel.g == pixel.b) << sprite->name << " " << x << "," << y;
                        pale += std::min({pixel.r, pixel.g, pixel.b}) >= 0xB0;
                    }
                }
                EXPECT_GT(opaque, 0) << sprite->name;
                // At least two thirds of the opaque pixels must be pale, written without a
                // division: 30 opaque pixels need 20 pale ones.
                EXPECT_GE(pale * 3, opaque * 2) << sprite->name;
            }
        }
    }
}

TEST_F(Heraldry, ABannerDependsOnItsSeedAloneAndLeavesTheWorldsChanceBe) {
    // The sprites stay blank, as only their addresses are compared; three backgrounds times three
    // icons make the nine pairs expected below.
    const Sprite sprites[3] = {};
    const Sprite* const sheet[] = {&sprites[0], &sprites[1], &sprites[2]};
    // The list is shared, so it is kept here and put back at the end. The checks in between are
    // EXPECTs, which do not leave the test; a failed ASSERT would skip the restoring line.
    const std::vector<BannerContainer> loaded = BannerGenerator::list;
    BannerGenerator::list = {{"otters", sheet, sheet}, {"bare", {}, {}}};
    // This copy is taken before the picks, so its next value matches that of the shared generator
    // as long as no pick has drawn from the latter.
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
    BannerGenerator::list = loaded;
}
