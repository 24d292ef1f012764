/*
 * Assigns places to all sprites first and copies pixels afterwards, since a page's size is known
 * only when its last sprite is placed. Sprites are placed in packing order, but the places are
 * stored under their original indices.
 */
#include "bake/pictures/Atlas.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int PAGE_SIDE = 2048;
/// Each sprite's edge is repeated around it, so that sampling just outside never picks up a neighbour.
constexpr int MARGIN = 1;

/// Hands out room in rows, left to right and bottom to top.
class ShelfPacker {
public:
    Atlas::Place place(Vec2i pSize) {
        const Vec2i cell = pSize + 2 * MARGIN;
        if (pageSizes.empty()) pageSizes.emplace_back(0, 0);
        // A new row starts at the height the page has reached so far, which clears the tallest
        // sprite of the rows below.
        if (cursor.x + cell.x > PAGE_SIDE) cursor = {0, pageSizes.back().y};
        if (cursor.y + cell.y > PAGE_SIDE) {
            pageSizes.emplace_back(0, 0);
            cursor = {0, 0};
        }
        // The area leaves out the margin: a sprite of 30 by 20 takes a cell of 32 by 22 and begins
        // one pixel inside it.
        const RectInt area{cursor.x + MARGIN, cursor.y + MARGIN, pSize.x, pSize.y};
        pageSizes.back() = glm::max(pageSizes.back(), cursor + cell);
        cursor.x += cell.x;
        return {countOf(pageSizes) - 1, area};
    }

    std::vector<Vec2i> pageSizes;

private:
    Vec2i cursor{0, 0};
};

void copyWithMargin(Image& pPage, const Image& pImage, RectInt pArea) {
    for (int y = -MARGIN; y < pImage.height + MARGIN; ++y) {
        for (int x = -MARGIN; x < pImage.width + MARGIN; ++x) {
            pPage.at(pArea.x + x, pArea.y + y) =
                pImage.at(std::clamp(x, 0, pImage.width - 1), std::clamp(y, 0, pImage.height - 1));
        }
    }
}

std::vector<size_t> packingOrder(const std::vector<const BakedSprite*>& pSprites) {
    const auto rank = [&](size_t pIndex) {
        // False sorts before true, which puts "ui/" last, and the negated height puts tall sprites
        // first, so neighbours in a row are of similar height. The stable sort keeps ties in the
        // given order.
        return std::pair(pSprites[pIndex]->path().starts_with("ui/"), -pSprites[pIndex]->drawing.image.height);
    };
    std::vector<size_t> order(pSprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t pFirst, size_t pSecond) { return rank(pFirst) < rank(pSecond); });
    return order;
}

} // namespace

Atlas packAtlas(const std::vector<const BakedSprite*>& pSprites) {
    Atlas atlas;
    atlas.places.resize(pSprites.size());
    ShelfPacker packer;
    // The width is part of the key because images of 2 by 8 and 4 by 4 can have the same bytes.
    // The key only views the bytes, so the sprites' images must not change while the map is in
    // use.
    std::map<std::pair<int, std::string_view>, Atlas::Place> placeOfPixels;
    for (size_t index : packingOrder(pSprites)) {
        const Image& image = pSprites[index]->drawing.image;
        const auto [entry, isNew] = placeOfPixels.try_emplace({image.width, bytesOf(image)});
        if (isNew) entry->second = packer.place({image.width, image.height});
        atlas.places[index] = entry->second;
    }

    for (Vec2i size : packer.pageSizes) atlas.pages.emplace_back(size.x, size.y);
    for (size_t i = 0; i < pSprites.size(); ++i) {
        copyWithMargin(atlas.pages[atlas.places[i].page], pSprites[i]->drawing.image, atlas.places[i].area);
    }
    return atlas;
}
