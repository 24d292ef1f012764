/*
 * Turns sprites into screen quads as they are added, then sorts and draws them in one go. `begin`
 * must come first, because adding culls and places sprites by the camera values it stores. Sprites
 * and custom draws wait in lists of their own, while a shared list of entries holds a sort key and
 * an index into one of them, so only small entries move in the sort. Textures are held by pointer
 * and must live until `draw`.
 */
#include "platform/graphics/SpriteBatch.h"

#include "platform/graphics/Sprite.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

constexpr Color RED_FLASH{1, 0.15f, 0.1f};

using Corners = std::array<Vec2, 4>;

/// In the order of a `Quad`.
Corners worldCorners(const SpriteRenderer& pRenderer) {
    const Sprite& sprite = *pRenderer.sprite;
    // Mirrors about the pivot: 16 wide with the pivot at 4, a sprite spans -4 to 12, and flipped 4
    // to -12. Low may thus exceed high, which `boundsOf` allows for.
    const Vec2 scale{pRenderer.flipX ? -pRenderer.scale.x : pRenderer.scale.x, pRenderer.scale.y};
    const Vec2 low = -sprite.pivot * scale;
    const Vec2 high = (sprite.size() - sprite.pivot) * scale;
    Corners corners{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
    if (pRenderer.rotation != 0) {
        const float sine = std::sin(glm::radians(pRenderer.rotation));
        const float cosine = std::cos(glm::radians(pRenderer.rotation));
        for (Vec2& corner : corners)
            corner = {corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine};
    }
    for (Vec2& corner : corners) corner += Vec2(pRenderer.position);
    return corners;
}

Rect boundsOf(const Corners& pCorners) {
    const Vec2 low = glm::min(glm::min(pCorners[0], pCorners[1]), glm::min(pCorners[2], pCorners[3]));
    const Vec2 high = glm::max(glm::max(pCorners[0], pCorners[1]), glm::max(pCorners[2], pCorners[3]));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Color paintOf(const SpriteRenderer& pRenderer) {
    if (pRenderer.flash == Flash::None) return pRenderer.color;
    // A flash replaces the colour but keeps the alpha, so a half faded sprite flashes half faded.
    return (pRenderer.flash == Flash::Red ? RED_FLASH : Color::WHITE).withAlpha(pRenderer.color.a);
}

/// A number that grows as the depth shrinks.
uint32_t nearness(float pDepth) {
    // Adding zero turns -0 into +0. The bits of negative floats already run that way.
    const auto bits = std::bit_cast<uint32_t>(pDepth + 0.0f);
    // Bits of positive floats grow with the value, so they are inverted: depth 1 gives 0x407FFFFF,
    // 0 gives 0x7FFFFFFF and -1 gives 0xBF800000.
    return bits >> 31 ? bits : bits ^ 0x7FFFFFFF;
}

uint64_t sortKeyOf(int16_t pLayer, int16_t pOrder, uint32_t pNearness) {
    // Subtracting the minimum maps -32768..32767 onto 0..65535, so negative layers and orders sort
    // below zero and no field spills into the next.
    return static_cast<uint64_t>(pLayer - INT16_MIN) << 48 | static_cast<uint64_t>(pOrder - INT16_MIN) << 32 |
           pNearness;
}

} // namespace

void SpriteBatch::begin(const Camera& pCamera) {
    view = pCamera;
    visible = view.visibleRect();
    pixelsPerUnit = view.pixelsPerUnit();
    screenCenter = view.pixelSize() / 2.0f;
    items.clear();
    customDraws.clear();
    entries.clear();
}

void SpriteBatch::add(const SpriteRenderer& pPart, const SpriteRenderer& pWhole) {
    if (!pPart.enabled || !pPart.sprite || pPart.color.a <= 0 || pPart.scale.x == 0 || pPart.scale.y == 0) return;
    const Corners corners = worldCorners(pPart);
    // The bounds of a turned sprite are larger than the sprite, so one just off a corner of the
    // view may stay in, at no harm to the picture.
    if (!boundsOf(corners).overlaps(visible)) return;

    const Sprite& sprite = *pPart.sprite;
    const Vec2 texel = sprite.area.position();
    // The position rectangle is left empty because the loop below writes all four corners.
    Quad quad = Renderer::makeQuad({}, {texel.x, texel.y, sprite.size().x, sprite.size().y}, paintOf(pPart));
    for (size_t i = 0; i < quad.size(); ++i) {
        // At 4 pixels to a unit, a corner 2 units right of the camera's centre lands 8 pixels
        // right of the screen's middle.
        quad[i].position = (corners[i] - view.center()) * pixelsPerUnit + screenCenter;
    }
    const uint64_t sortKey = sortKeyOf(pWhole.sortingLayer, pWhole.sortingOrder, nearness(pWhole.position.z));
    // The index is the list's size before the push, so the entry has to be made first.
    entries.push_back({sortKey, static_cast<uint32_t>(items.size()), false});
    items.push_back({quad, sprite.texture, pPart.flash != Flash::None});
}

void SpriteBatch::addCustom(int16_t pSortingLayer, int16_t pSortingOrder, CustomDraw pDraw) {
    // Nearness 0 lies below that of every numeric depth, which puts the custom draw behind the
    // sprites of its layer and order.
    entries.push_back({sortKeyOf(pSortingLayer, pSortingOrder, 0), static_cast<uint32_t>(customDraws.size()), true});
    customDraws.push_back(std::move(pDraw));
}

void SpriteBatch::draw() {
    // The index makes the sort stable, without the buffer that `stable_sort` allocates.
    std::sort(entries.begin(), entries.end(), [](const Entry& pLeft, const Entry& pRight) {
        return std::tie(pLeft.sortKey, pLeft.index) < std::tie(pRight.sortKey, pRight.index);
    });
    if (view.target) {
        Renderer::pushTarget(*view.target);
        Renderer::clear(Color::CLEAR);
    }
    for (const Entry& entry : entries) {
        if (entry.custom) {
            customDraws[entry.index](view);
            // A custom draw may leave another blend mode set, which would carry over to the
            // sprites after it.
            Renderer::setBlendMode(BlendMode::Alpha);
        } else if (const Item& item = items[entry.index]; item.silhouette) {
            Renderer::drawSilhouette(*item.texture, item.quad);
        } else {
            Renderer::drawQuad(item.texture, item.quad);
        }
    }
    if (view.target) Renderer::popTarget();
}
