/*
 * Keeps one size in pixels, at least 1 on either side, and works out the orientation from it on
 * each call, so the two cannot disagree.
 */
#include "platform/graphics/Screen.h"

namespace Screen {

namespace {

Vec2i pixels = DEFAULT_SIZE;

} // namespace

int width() {
    return pixels.x;
}

int height() {
    return pixels.y;
}

void setSize(int pWidth, int pHeight) {
    pixels = glm::max(Vec2i{pWidth, pHeight}, 1);
}

ScreenOrientation orientation() {
    return height() > width() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void setOrientation(ScreenOrientation pOrientation) {
    if (pOrientation != orientation()) setSize(height(), width());
}

} // namespace Screen
