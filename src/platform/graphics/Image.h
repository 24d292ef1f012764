// A picture in memory. Row 0 is the bottom row.
#pragma once

#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int pWidth, int pHeight, Color32 pFill = {})
        : width(pWidth), height(pHeight), pixels(static_cast<size_t>(pWidth) * pHeight, pFill) {}

    bool contains(int pX, int pY) const { return pX >= 0 && pX < width && pY >= 0 && pY < height; }
    Color32& at(int pX, int pY) { return pixels[static_cast<size_t>(pY) * width + pX]; }
    Color32 at(int pX, int pY) const { return pixels[static_cast<size_t>(pY) * width + pX]; }
};

/// Stretches or shrinks the picture to the new size, blending the four nearest pixels of each point. A picture with
/// no pixels becomes a transparent one.
void resizeBilinear(Image& pImage, int pWidth, int pHeight);

/// The bytes of a PNG file.
std::string encodePng(const Image& pImage);

/// The longest side of a picture that the game ships.
constexpr int LARGEST_PICTURE_SIDE = 8192;

/// Nothing when the bytes are damaged, or when their header gives a side longer than `pLargestSide`: such a picture is
/// not decoded at all.
std::optional<Image> decodePng(std::string_view pBytes, int pLargestSide = LARGEST_PICTURE_SIDE);
