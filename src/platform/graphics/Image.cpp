/*
 * Resamples a picture in memory, mixing for each new pixel the four old ones round the matching
 * point. Channels are mixed apart, straight from the stored bytes, and alpha is treated like a
 * colour.
 */
#include "platform/graphics/Image.h"

#include "platform/core/Math.h"

#include <algorithm>

namespace {

// The corners come as lower left, lower right, upper left, upper right. The cast drops the
// fraction: 10 and 20 at weight 0.25 give 12.5, stored as 12.
uint8_t blend(uint8_t Color32::*pChannel, const Color32 (&pCorners)[4], Vec2 pWeight) {
    const auto value = [&](int pCorner) { return static_cast<float>(pCorners[pCorner].*pChannel); };
    const float below = glm::mix(value(0), value(1), pWeight.x);
    const float above = glm::mix(value(2), value(3), pWeight.x);
    return static_cast<uint8_t>(glm::mix(below, above, pWeight.y));
}

} // namespace

void resizeBilinear(Image& pImage, int pWidth, int pHeight) {
    pWidth = std::max(pWidth, 0);
    pHeight = std::max(pHeight, 0);
    Image result(pWidth, pHeight);
    if (pImage.width > 0 && pImage.height > 0) {
        const Vec2i last(pImage.width - 1, pImage.height - 1);
        // Old pixels per new one. From 4 wide to 2 it is 2, so column 0 reads from 0.5 and mixes
        // columns 0 and 1 equally.
        const Vec2 step = Vec2(pImage.width, pImage.height) / Vec2(pWidth, pHeight);
        for (int y = 0; y < pHeight; ++y) {
            for (int x = 0; x < pWidth; ++x) {
                // Pixel centres are matched, so a picture stretched and shrunk back stays in place.
                const Vec2 source = glm::clamp((Vec2(x, y) + 0.5f) * step - 0.5f, Vec2(0), Vec2(last));
                const Vec2i low(source);
                // On the last row or column this equals `low`, which keeps the reads inside the
                // picture.
                const Vec2i high = glm::min(low + 1, last);
                const Color32 corners[4] = {pImage.at(low.x, low.y), pImage.at(high.x, low.y), pImage.at(low.x, high.y),
                                            pImage.at(high.x, high.y)};
                const Vec2 weight = glm::fract(source);
                Color32& pixel = result.at(x, y);
                pixel.r = blend(&Color32::r, corners, weight);
                pixel.g = blend(&Color32::g, corners, weight);
                pixel.b = blend(&Color32::b, corners, weight);
                pixel.a = blend(&Color32::a, corners, weight);
            }
        }
    }
    pImage = std::move(result);
}
