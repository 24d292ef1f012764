/*
 * Fades a ring of dashes in and out and makes it seem to move. One timer steps the mirroring while
 * the ring is visible, and the other moves the alpha towards a target set by whether a power is
 * selected. When drawn, isDash mirrors each ring tile in view and looks up its place in the
 * pattern, and drawDashes joins neighbouring hits into one rectangle.
 */
#include "render/decor/MapBorder.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "render/camera/VisibleCells.h"
#include "render/layers/MapLayer.h"
#include "ui/Interface.h"
#include "world/MapBox.h"

namespace {

constexpr float FULL_ALPHA = 0.42f;
constexpr float ALPHA_STEP = 0.02f;
constexpr int MIRRORINGS = 4;
constexpr int DASH_LENGTH = 3;

/// Counted along the bottom row, the right column, the top row from the left, and down the left column.
int placeInRing(Vec2i pTile, Vec2i pLast) {
    // The order of the tests gives each corner a single number. With pLast at (9, 4), the bottom
    // row takes 0 to 9, the right column 10 to 13, the top row 14 to 22 and the left column 23 to
    // 25.
    if (pTile.y == 0) return pTile.x;
    if (pTile.x == pLast.x) return pLast.x + pTile.y;
    if (pTile.y == pLast.y) return pLast.x + pLast.y + 1 + pTile.x;
    return 2 * (pLast.x + pLast.y) - pTile.y;
}

} // namespace

void MapBorder::update(float pElapsed) {
    if (updateTimer.update(pElapsed) && alpha > 0) currentState = (currentState + 1) % MIRRORINGS;
    if (alphaTimer.update(pElapsed)) updateAlpha();
}

void MapBorder::updateAlpha() {
    alpha = moveTowards(alpha, Interface::selectedPower() ? FULL_ALPHA : 0, ALPHA_STEP);
}

void MapBorder::draw(SpriteBatch& pBatch) const {
    if (alpha == 0) return;
    pBatch.addCustom(SortingLayer::Map, static_cast<int16_t>(MapLayerOrder::Border),
                     [this](const Camera& pCamera) { drawDashes(pCamera); });
}

bool MapBorder::isDash(Vec2i pTile) const {
    const Vec2i last{MapBox::width - 1, MapBox::height - 1};
    // State 1 mirrors x, 2 both axes and 3 only y, so each step flips just one axis.
    if (currentState == 1 || currentState == 2) pTile.x = last.x - pTile.x;
    if (currentState >= 2) pTile.y = last.y - pTile.y;
    return placeInRing(pTile, last) % (DASH_LENGTH + 1) < DASH_LENGTH;
}

void MapBorder::drawDashes(const Camera& pCamera) const {
    const Vec2i size{MapBox::width, MapBox::height};
    const RectInt seen = visibleCells(pCamera, 1, size);
    const Color color = Color::WHITE.withAlpha(alpha);
    // The tiles of a dash share one rectangle: a frame drawn tile by tile costs a millisecond on a large map.
    const auto drawEdge = [&](Vec2i pFrom, Vec2i pStep, int pLength) {
        int dashStart = -1;
        // Runs one step past the end, where dash is false, so that a dash touching the last tile
        // is still drawn.
        for (int i = 0; i <= pLength; ++i) {
            const Vec2i tile = pFrom + pStep * i;
            const bool dash = i < pLength && seen.contains(tile) && isDash(tile);
            if (dash && dashStart < 0) dashStart = i;
            if (dash || dashStart < 0) continue;
            const Vec2 corner = pFrom + pStep * dashStart;
            const Vec2 extent = Vec2(pStep) * static_cast<float>(i - dashStart - 1) + Vec2(1);
            Renderer::fillRect(pCamera.worldToScreen(Rect{corner.x, corner.y, extent.x, extent.y}), color);
            dashStart = -1;
        }
    };
    drawEdge({0, 0}, {1, 0}, size.x);
    drawEdge({0, size.y - 1}, {1, 0}, size.x);
    // The columns leave the corners to the rows, or those translucent tiles would be painted
    // twice.
    drawEdge({0, 1}, {0, 1}, size.y - 2);
    drawEdge({size.x - 1, 1}, {0, 1}, size.y - 2);
}
