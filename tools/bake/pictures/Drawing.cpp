/*
 * Carries a drawing's pixels, pivot and markers through each change, and blends pictures. Pixels
 * and points are moved separately: repaint touches only the image and movePoints only the points,
 * so a step that changes the geometry calls both with matching formulas, as reframe does.
 */
#include "bake/pictures/Drawing.h"

const Sprite::Marker* Drawing::marker(std::string_view pName) const {
    for (const Sprite::Marker& candidate : markers) {
        if (candidate.name == pName) return &candidate;
    }
    return nullptr;
}

void Drawing::mark(const std::string& pName, Vec2 pPoint) {
    if (pName == "pivot") {
        pivot = {pPoint, false};
        ownsPivot = true;
        return;
    }
    // Removing the old marker first keeps names unique, so marking a name twice moves it.
    std::erase_if(markers, [&](const Sprite::Marker& pMarker) { return pMarker.name == pName; });
    markers.push_back({pName, pPoint});
}

void Drawing::repaint(Vec2i pSize, const std::function<Color32(int, int)>& pPixelAt) {
    Image painted(pSize.x, pSize.y);
    for (int y = 0; y < pSize.y; ++y) {
        for (int x = 0; x < pSize.x; ++x) painted.at(x, y) = pPixelAt(x, y);
    }
    image = std::move(painted);
}

void Drawing::movePoints(const std::function<Vec2(Vec2)>& pMove) {
    // An anchor is a fraction of the size and needs no move when the size changes.
    if (!pivot.isAnchor) pivot.point = pMove(pivot.point);
    for (Sprite::Marker& each : markers) each.offset = pMove(each.offset);
}

void Drawing::reframe(RectInt pArea) {
    repaint(pArea.size(), [&](int pX, int pY) { return pixel(pArea.x + pX, pArea.y + pY); });
    movePoints([&](Vec2 pPoint) { return pPoint - Vec2(pArea.position()); });
}

Color32 roundToBytes(Color pColor) {
    constexpr float HALF = 0.5f / 255;
    return (pColor + Color(HALF, HALF, HALF, HALF)).toBytes();
}

Color32 blend(Color32 pTop, Color32 pBottom) {
    if (pTop.a == 0) return pBottom;
    if (pTop.a == 255 || pBottom.a == 0) return pTop;
    const Color top = pTop;
    const Color bottom = pBottom;
    // Two half opaque colours give showing 0.25 and alpha 0.75. Dividing by alpha undoes the
    // weighting; it can't be zero, since a clear top has returned already.
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    return roundToBytes(((top * top.a + bottom * showing) * (1 / alpha)).withAlpha(alpha));
}

void stamp(Image& pCanvas, const Image& pPicture, Vec2i pCorner) {
    for (int y = 0; y < pPicture.height; ++y) {
        for (int x = 0; x < pPicture.width; ++x) {
            if (!pCanvas.contains(pCorner.x + x, pCorner.y + y)) continue;
            Color32& target = pCanvas.at(pCorner.x + x, pCorner.y + y);
            target = blend(pPicture.at(x, y), target);
        }
    }
}
