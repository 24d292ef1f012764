/*
 * Lays out enlarged previews in rows, with the sprite's name above each and the sheet's title
 * where a sheet begins. Sprites of one sheet must follow each other, as a title is added whenever
 * the sheet changes. Items are collected with their distance from the top, and are stamped once
 * the full height is known, because y runs upwards in an image.
 */
#include "bake/pictures/ContactSheet.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int SHEET_WIDTH = 1560;
constexpr int GAP = 10;
constexpr int LARGEST_ZOOM = 6;
constexpr int LARGEST_PREVIEW = 768;
constexpr Color32 BACKGROUND{104, 112, 112, 255};
constexpr Color32 CANVAS{128, 138, 134, 255};
constexpr Color32 TITLE{255, 226, 120, 255};
constexpr Color32 LABEL{255, 255, 255, 255};
constexpr Color32 PIVOT{255, 0, 255, 255};
constexpr Color32 MARKER{0, 255, 255, 255};

constexpr int FONT_ZOOM = 2;
// A letter is three pixels wide and five high. The fourth column and the two extra rows are the
// space between letters and lines.
constexpr int LETTER_WIDTH = 4 * FONT_ZOOM;
constexpr int LINE_HEIGHT = 7 * FONT_ZOOM;
// The position of a character here is its index in GLYPHS, so both must be changed together.
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789_-/#@. ";
/// Three pixels by five: an octal digit for each row, from the top.
constexpr int GLYPHS[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655,
                          044447, 057755, 065555, 025552, 065644, 025573, 065655, 034216, 072222, 055557, 055552,
                          055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216, 055711, 074616, 034757,
                          071222, 075757, 075716, 000007, 000700, 011244, 057575, 025743, 000002, 000000};

/// Something at its place on the sheet, which is measured from the top until the sheet's height is known.
struct Item {
    int x = 0;
    // Measured down to the image's lower edge, not its upper one.
    int depth = 0;
    Image image;
};

Image enlarged(const Image& pImage, int pZoom, Color32 pBackground) {
    Image large(pImage.width * pZoom, pImage.height * pZoom);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) large.at(x, y) = blend(pImage.at(x / pZoom, y / pZoom), pBackground);
    }
    return large;
}

Image lettering(std::string_view pText, Color32 pColor) {
    Image text(countOf(pText) * LETTER_WIDTH / FONT_ZOOM, 5);
    for (int i = 0; i < countOf(pText); ++i) {
        const size_t letter = LETTERS.find(static_cast<char>(std::tolower(pText[i])));
        // An unknown character is left blank but keeps its width.
        if (letter == std::string_view::npos) continue;
        for (int bit = 0; bit < 15; ++bit) {
            // The lowest bit is the bottom right pixel: bit 0 goes to column 2 of row 0, and bit
            // 14 to column 0 of row 4, the top.
            if (GLYPHS[letter] >> bit & 1) text.at(i * LETTER_WIDTH / FONT_ZOOM + 2 - bit % 3, bit / 3) = pColor;
        }
    }
    return enlarged(text, FONT_ZOOM, {});
}

Image preview(const Drawing& pDrawing) {
    // The whole division rounds down before the clamp: a longest side of 64 gives 12 and is held
    // to 6, 256 gives 3, and 1000 gives 0 and is raised to 1.
    const int zoom =
        std::clamp(LARGEST_PREVIEW / std::max(pDrawing.image.width, pDrawing.image.height), 1, LARGEST_ZOOM);
    Image image = enlarged(pDrawing.image, zoom, CANVAS);
    const auto dot = [&](Vec2 pPoint, Color32 pColor) {
        // Stepping back by one pixel centres the two-pixel dot on the point. Dots are added after
        // enlarging, so they have the same size at any zoom.
        stamp(image, Image(2, 2, pColor), Vec2i(pPoint * static_cast<float>(zoom)) - 1);
    };
    dot(pDrawing.pivotInPixels(), PIVOT);
    for (const Sprite::Marker& marker : pDrawing.markers) dot(marker.offset, MARKER);
    return image;
}

} // namespace

Image drawContactSheet(const std::vector<const BakedSprite*>& pSprites) {
    std::vector<Item> items;
    Vec2i cursor{GAP, GAP};
    Vec2i size{0, 0};
    const auto add = [&](int pLine, Image pImage) {
        // pLine is the number of text lines to leave free above the image: 0 for the title, 1 for
        // the name and 2 for the preview.
        const int depth = cursor.y + pLine * LINE_HEIGHT + pImage.height;
        size = glm::max(size, Vec2i(cursor.x + pImage.width, depth) + GAP);
        items.push_back({cursor.x, depth, std::move(pImage)});
    };

    std::string_view sheet;
    int titleEnd = 0;
    for (const BakedSprite* sprite : pSprites) {
        Image image = preview(sprite->drawing);
        const int width = std::max(image.width, countOf(sprite->name) * LETTER_WIDTH);
        const bool startsSheet = sprite->sheet != sheet;
        const int titleWidth = startsSheet ? countOf(sprite->sheet) * LETTER_WIDTH : 0;
        // A title can be wider than the sprites below it, so the next sheet starts beyond
        // whichever reaches further.
        if (startsSheet && !items.empty()) cursor.x = std::max(cursor.x, titleEnd) + 2 * GAP;
        // An item too wide for the sheet is still placed when it is the first, since a new row
        // would not help.
        if (cursor.x + std::max(width, titleWidth) > SHEET_WIDTH && !items.empty()) {
            // The size already includes the gap below the lowest item, so the new row needs none
            // added.
            cursor = {GAP, size.y};
            titleEnd = 0;
        }
        if (startsSheet) {
            add(0, lettering(sprite->sheet, TITLE));
            titleEnd = cursor.x + titleWidth;
        }
        add(1, lettering(sprite->name, LABEL));
        add(2, std::move(image));
        cursor.x += width + GAP;
        sheet = sprite->sheet;
    }

    Image result(size.x, size.y, BACKGROUND);
    // This turns depth into height: on a sheet 200 high, an item with depth 60 has its lower edge
    // at y 140.
    for (const Item& item : items) stamp(result, item.image, {item.x, size.y - item.depth});
    return result;
}
