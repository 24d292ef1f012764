// A sprite in the making: its pixels, and the points that follow them through every change.
#pragma once

#include "platform/graphics/Sprite.h"

#include <functional>

struct Pivot {
    /// In pixels, or for an anchor as a fraction of whatever size the drawing ends up with.
    Vec2 point{0.5f, 0.5f};
    bool isAnchor = true;
};

struct Drawing {
    Image image;
    Pivot pivot;
    /// Whether the pivot was set for this drawing, and so holds over the default of a sheet that copies it.
    bool ownsPivot = false;
    /// Offsets are from the lower left corner until the sprite is baked.
    std::vector<Sprite::Marker> markers;
    Sprite::Border border;

    Vec2i size() const { return {image.width, image.height}; }
    Vec2 pivotInPixels() const { return pivot.isAnchor ? pivot.point * Vec2(size()) : pivot.point; }
    /// Clear outside the canvas.
    Color32 pixel(int pX, int pY) const { return image.contains(pX, pY) ? image.at(pX, pY) : Color32{}; }

    const Sprite::Marker* marker(std::string_view pName) const;
    void mark(const std::string& pName, Vec2 pPoint);

    /// Replaces the canvas by one of that size, asking for each pixel. The old one can be read meanwhile.
    void repaint(Vec2i pSize, const std::function<Color32(int, int)>& pPixelAt);
    void movePoints(const std::function<Vec2(Vec2)>& pMove);
    /// Makes this area, which may reach past the edges, the new canvas.
    void reframe(RectInt pArea);
};

Color32 roundToBytes(Color pColor);
Color32 blend(Color32 pTop, Color32 pBottom);
/// Blends one picture onto another; what falls outside is lost.
void stamp(Image& pCanvas, const Image& pPicture, Vec2i pCorner);

inline std::string_view bytesOf(const Image& pImage) {
    return {reinterpret_cast<const char*>(pImage.pixels.data()), pImage.pixels.size() * sizeof(Color32)};
}
