/*
 * Samples the noise over a grid on both sides of zero and checks its range, its smoothness and its
 * spread.
 */
#include "platform/core/Noise.h"

#include <gtest/gtest.h>

namespace {

TEST(Noise, PerlinNoiseIsSmoothAndSpreadOverZeroToOne) {
    constexpr float STEP = 0.01f;
    float least = 1;
    float most = 0;
    for (float y = -3; y < 3; y += 0.37f) {
        for (float x = -3; x < 3; x += 0.29f) {
            const float here = perlinNoise(x, y);
            ASSERT_GE(here, 0);
            ASSERT_LE(here, 1);
            ASSERT_LT(std::abs(perlinNoise(x + STEP, y) - here), 0.05f) << x << ", " << y;
            ASSERT_LT(std::abs(perlinNoise(x, y + STEP) - here), 0.05f) << x << ", " << y;
            least = std::min(least, here);
            most = std::max(most, here);
        }
    }
    EXPECT_GT(most - least, 0.5f);
    // Gradient noise is zero where both coordinates are whole numbers, which lands on the middle
    // of the range from 0 to 1.
    EXPECT_EQ(perlinNoise(2, -1), 0.5f);
}

} // namespace
