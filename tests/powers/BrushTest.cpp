/*
 * Checks brush lookup by id or size, and the building of a brush from a picture. Ids are fetched
 * from one shared store and compared by tile count, by address and by their continuous flag. The
 * fixture stands behind the tests that look brushes up, while the mask test builds its picture by
 * hand and does without it.
 */
#include "powers/Brush.h"

#include "platform/graphics/Image.h"
#include "platform/storage/Resources.h"
#include "support/LibrariesTest.h"

using Brushes = LibrariesTest;

TEST_F(Brushes, HoldTheTilesOfTheirShape) {
    // A circle holds the offsets with x*x + y*y <= r*r, so radius 2 gives 13; a square of 5 is 11
    // by 11, which is 121.
    const std::pair<const char*, size_t> cases[] = {{"circ_0", 1},    {"circ_1", 5},    {"circ_2", 13}, {"circ_5", 81},
                                                    {"circ_10", 317}, {"circ_15", 709}, {"sqr_5", 121}};
    for (const auto& [id, count] : cases) EXPECT_EQ(Brush::get(id).pos.size(), count) << id;
    // Addresses are compared: size 0 gives the very same brush even when squares are asked for.
    EXPECT_EQ(&Brush::get("circ_0"), &Brush::get(0, "sqr_"));
}

TEST_F(Brushes, ANewCircleIsMadeOnceAndMovesNoOtherBrush) {
    const BrushData* old = &Brush::get("circ_5");
    const BrushData* made = &Brush::get(3);
    EXPECT_TRUE(made->continuous);
    // These lookups make the store grow while old and made are still held, so a store that moved
    // its brushes would fail the address checks below.
    for (int size = 6; size < 40; ++size) EXPECT_FALSE(Brush::get(size).continuous);
    EXPECT_EQ(&Brush::get("circ_3"), made);
    EXPECT_EQ(&Brush::get(5), old);
}

TEST(BrushMask, WhitePixelsAreTurnedAboutTheCentre) {
    Image mask(8, 6, {255, 255, 255, 0});
    // The other pixels are white too but have alpha 0, so this is the one that counts. Measured
    // from the centre (4, 3) it lies at (-4, -3), and turning it about gives (4, 3).
    mask.at(0, 0) = {255, 255, 255, 255};
    const BrushData brush = Brush::fromMask(mask);
    EXPECT_EQ(brush.size, 4);
    EXPECT_EQ(brush.pos, (std::vector<BrushPixelData>{{4, 3}}));
}

// The masks are drawn by rule: odd widths give the pointer a middle pixel, and "diamond_N" is 2N + 1 wide.
TEST_F(Brushes, MaskBrushesAreTheirPictures) {
    for (const char* id : {"diamond_1", "diamond_2", "diamond_4", "diamond_5", "diamond_7", "special_1", "special_2",
                           "special_3", "special_4", "special_5"}) {
        const Image* mask = Resources::image(fmt::format("brushes/brush_{}", id));
        ASSERT_TRUE(mask) << id;
        EXPECT_EQ(mask->width % 2, 1) << id;
        EXPECT_EQ(Brush::get(id).size, mask->width / 2) << id;
        EXPECT_FALSE(Brush::get(id).pos.empty()) << id;
    }
    for (int size : {1, 2, 4, 5, 7}) {
        const BrushData& diamond = Brush::get(fmt::format("diamond_{}", size));
        EXPECT_EQ(diamond.size, size);
        // For size 2 this is 8 + 4 + 1 = 13 tiles. Together with the distance check below, the
        // count leaves no room for a gap.
        EXPECT_EQ(diamond.pos.size(), static_cast<size_t>(2 * size * size + 2 * size + 1)) << size;
        for (const BrushPixelData at : diamond.pos) EXPECT_LE(std::abs(at.x) + std::abs(at.y), size) << size;
    }
}

TEST_F(Brushes, OnlyTheSmallOnesFillTheGapsOfALine) {
    std::vector<std::string> continuous;
    for (const char* id :
         {"circ_0",    "circ_1",    "circ_2",    "circ_4",    "circ_5",    "circ_10",   "circ_11",   "circ_15",
          "sqr_0",     "sqr_1",     "sqr_5",     "sqr_10",    "sqr_15",    "diamond_1", "diamond_2", "diamond_4",
          "diamond_5", "diamond_7", "special_1", "special_2", "special_3", "special_4", "special_5"}) {
        // Ids are collected in the order of the list above, so the expected list has to keep that
        // order.
        if (Brush::get(id).continuous) continuous.push_back(id);
    }
    EXPECT_EQ(continuous,
              (std::vector<std::string>{"circ_0", "circ_1", "circ_2", "circ_4", "circ_5", "sqr_0", "sqr_1", "sqr_5",
                                        "diamond_1", "diamond_2", "diamond_4", "special_4", "special_5"}));
}
