/*
 * Copies a sprite once into a grid of normal and darkened colours, so that `getColor` only has to
 * look up a pixel.
 */
#include "assets/buildings/BuildingMapIcon.h"

#include "platform/graphics/Sprite.h"

namespace {

constexpr float RUIN_BRIGHTNESS = 0.7f;

Color32 darkened(Color32 pColor) {
    Color32 dark = (Color(pColor) * RUIN_BRIGHTNESS).toBytes();
    // Keeps the ruin exactly as opaque as the building, whatever the scaling did to alpha.
    dark.a = pColor.a;
    return dark;
}

} // namespace

BuildingMapIcon::BuildingMapIcon(const Sprite* pSprite) {
    if (!pSprite) return;
    width = pSprite->width();
    height = pSprite->height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 color = pSprite->pixel(x, y);
            pixels.push_back(color.a == 0 ? BuildingColorPixel{} : BuildingColorPixel{color, darkened(color)});
        }
    }
}

Color32 BuildingMapIcon::getColor(int pX, int pY, bool pRuin) const {
    if (pX < 0 || pX >= width || pY < 0 || pY >= height) return {};
    // Rows lie end to end: with a width of 4, (1, 2) is entry 9.
    const BuildingColorPixel& pixel = pixels[pY * width + pX];
    return pRuin ? pixel.color_ruin : pixel.color;
}
