#include "powers/Brush.h"

#include "platform/graphics/Image.h"
#include "support/LibrariesTest.h"

using Brushes = LibrariesTest;

TEST_F(Brushes, HoldTheTilesOfTheirShape) {
    const std::pair<const char*, size_t> cases[] = {{"circ_0", 1},    {"circ_1", 5},    {"circ_2", 13}, {"circ_5", 81},
                                                    {"circ_10", 317}, {"circ_15", 709}, {"sqr_5", 121}};
    for (const auto& [id, count] : cases) EXPECT_EQ(Brush::get(id).pos.size(), count) << id;
    EXPECT_EQ(&Brush::get("circ_0"), &Brush::get(0, "sqr_"));
}

TEST_F(Brushes, ANewCircleIsMadeOnceAndMovesNoOtherBrush) {
    const BrushData* old = &Brush::get("circ_5");
    const BrushData* made = &Brush::get(3);
    EXPECT_TRUE(made->continuous);
    for (int size = 6; size < 40; ++size) EXPECT_FALSE(Brush::get(size).continuous);
    EXPECT_EQ(&Brush::get("circ_3"), made);
    EXPECT_EQ(&Brush::get(5), old);
}

TEST(BrushMask, WhitePixelsAreTurnedAboutTheCentre) {
    Image mask(8, 6, {255, 255, 255, 0});
    mask.at(0, 0) = {255, 255, 255, 255};
    const BrushData brush = Brush::fromMask(mask);
    EXPECT_EQ(brush.size, 4);
    EXPECT_EQ(brush.pos, (std::vector<BrushPixelData>{{4, 3}}));
}
