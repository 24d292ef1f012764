/*
 * Paints a small picture of a brush on first request and keeps it in a static map under the
 * brush's id. Later requests return the same sprite, so a brush that changes afterwards keeps its
 * first picture.
 */
#include "ui/powerbar/BrushIcon.h"

#include "platform/core/StringMap.h"
#include "platform/graphics/Sprite.h"
#include "powers/Brush.h"

namespace {

constexpr int SIDE = 32;
constexpr Color32 PAINT{0x2F, 0x69, 0xC4, 0xFF};
constexpr Color32 LIT_EDGE{0x45, 0x97, 0xE8, 0xFF};
constexpr Color32 SHADED_EDGE{0x1F, 0x3F, 0x8C, 0xFF};

struct Icon {
    Texture texture;
    Sprite sprite;
};

Image paint(const BrushData& pBrush) {
    Image image(SIDE, SIDE);
    for (const BrushPixelData& pixel : pBrush.pos) {
        // The brush's origin goes to pixel {16, 16}, so offsets from -16 to 15 fit, and tiles
        // beyond them are left out.
        const Vec2i at{SIDE / 2 + pixel.x, SIDE / 2 + pixel.y};
        if (image.contains(at.x, at.y)) image.at(at.x, at.y) = PAINT;
    }
    const Image shape = image;
    // Outside the image counts as bare, so a shape cut off at the border still gets an edge there.
    const auto isBare = [&](int pX, int pY) { return !shape.contains(pX, pY) || shape.at(pX, pY).a == 0; };
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            if (isBare(x, y)) continue;
            // Shade is tested first and wins where both apply: a single pixel, bare all round, is
            // shaded.
            if (isBare(x, y - 1) || isBare(x + 1, y))
                image.at(x, y) = SHADED_EDGE;
            else if (isBare(x, y + 1) || isBare(x - 1, y))
                image.at(x, y) = LIT_EDGE;
        }
    }
    return image;
}

} // namespace

const Sprite& brushIcon(std::string_view pBrushId) {
    static StringMap<Icon> icons;
    const auto [place, isNew] = icons.try_emplace(std::string(pBrushId));
    Icon& icon = place->second;
    if (isNew) {
        // Filled inside the map and not moved in afterwards, because the sprite is made from the
        // texture at this address.
        icon.texture.image = paint(Brush::get(pBrushId));
        icon.sprite = Sprite::covering(icon.texture);
    }
    return icon.sprite;
}
