/*
 * Goes through the pixels of the result and looks up where each came from, so the turned picture
 * has no holes.
 */
#include "world/generation/TextureRotator.h"

#include "platform/core/Math.h"

#include <cmath>

Image TextureRotator::Rotate(const Image& pImage, int pAngle) {
    const double radians = glm::radians(static_cast<double>(pAngle));
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    const Vec2i centre(pImage.width / 2, pImage.height / 2);

    Image result(pImage.width, pImage.height);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const Vec2i offset = Vec2i(x, y) - centre;
            // This is the turn in reverse. At 90 degrees about centre (5, 5), result pixel (5, 8)
            // reads source pixel (8, 5).
            const auto column = static_cast<int>(cosine * offset.x + sine * offset.y + centre.x);
            const auto row = static_cast<int>(cosine * offset.y - sine * offset.x + centre.y);
            if (pImage.contains(column, row)) result.at(x, y) = pImage.at(column, row);
        }
    }
    return result;
}
