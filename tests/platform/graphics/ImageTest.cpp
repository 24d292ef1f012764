/*
 * Resizes tiny images whose results can be worked out by hand, including an empty source and an
 * empty target.
 */
#include "platform/graphics/Image.h"

#include <gtest/gtest.h>

namespace {

TEST(Image, StretchingBlendsNeighboursInEveryChannel) {
    Image image(2, 1);
    image.at(0, 0) = {0, 0, 0, 255};
    image.at(1, 0) = {255, 255, 255, 0};
    // The new pixel centres fall at -0.25, 0.25, 0.75 and 1.25 of the old ones; the outer two are
    // held at the edge, and 0.25 x 255 = 63.75 becomes 63.
    resizeBilinear(image, 4, 1);
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 1);
    // Blends are cut down to whole steps, so the rising and the falling channel do not mirror each other.
    const uint8_t light[] = {0, 63, 191, 255};
    const uint8_t opacity[] = {255, 191, 63, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(image.at(x, 0), (Color32{light[x], light[x], light[x], opacity[x]})) << x;
    }
}

TEST(Image, OneColourStaysOneColourAtAnySize) {
    const Color32 sea{12, 80, 200, 255};
    for (const auto& [width, height] : {std::pair{7, 2}, {1, 1}, {3, 9}}) {
        Image image(3, 5, sea);
        resizeBilinear(image, width, height);
        ASSERT_EQ(image.pixels.size(), size_t(width * height));
        for (const Color32 pixel : image.pixels) ASSERT_EQ(pixel, sea) << width << " x " << height;
    }

    // With no source to blend, the target gets default pixels.
    Image nothing;
    resizeBilinear(nothing, 2, 2);
    EXPECT_EQ(nothing.pixels, std::vector<Color32>(4));
    resizeBilinear(nothing, 0, 3);
    EXPECT_TRUE(nothing.pixels.empty());
}

} // namespace
