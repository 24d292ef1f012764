/*
 * Draws a sprite into a widget's frame in one of several fits, or fills the frame with a plain
 * colour. Contain and Cover each come down to one piece, while the other fits cut the sprite along
 * its borders into rows and columns. Each piece is measured in units and texels, then placed on
 * whole pixels by placeQuad.
 */
#include "platform/widgets/ImageView.h"

#include "platform/graphics/Sprite.h"

namespace {

/// A stretch of one axis of the widget, and the stretch of the sprite that it shows.
struct Slice {
    float start = 0;
    float length = 0;
    float texelStart = 0;
    float texelLength = 0;
};

// Low border, middle, high border. Borders keep their size unless they exceed the length: 8 and 12
// in a length of 10 are halved to 4 and 6, and no middle is left.
template <class Visitor>
void forEachSlice(float pLength, float pTexels, float pLow, float pHigh, bool pTiled, Visitor pVisit) {
    const float squeeze = pLow + pHigh > pLength ? pLength / (pLow + pHigh) : 1;
    const float middleEnd = pLength - pHigh * squeeze;
    const float middleTexels = pTexels - pLow - pHigh;
    if (pLow > 0) pVisit(Slice{0, pLow * squeeze, 0, pLow});
    if (pTiled && middleTexels > 0) {
        // The last tile is cut short, not squeezed: a middle of 75 with 10 texels gives seven
        // tiles of 10 and one of 5. The check for a positive middle also keeps this loop from
        // standing still.
        for (float start = pLow; start < middleEnd; start += middleTexels) {
            const float length = std::min(middleTexels, middleEnd - start);
            pVisit(Slice{start, length, pLow, length});
        }
    } else if (squeeze == 1) {
        pVisit(Slice{pLow, middleEnd - pLow, pLow, middleTexels});
    }
    if (pHigh > 0) pVisit(Slice{middleEnd, pHigh * squeeze, pTexels - pHigh, pHigh});
}

} // namespace

Quad placeQuad(const DrawContext& pContext, const Rect& pRect, const Rect& pTexels, Color pColor) {
    Quad quad = Renderer::makeQuad(pRect, pTexels, pColor.withAlpha(pColor.a * pContext.alpha));
    // Pieces that share an edge round to the same pixel, which leaves no gap or overlap between
    // them.
    for (Vertex& corner : quad) corner.position = glm::round(pContext.placement.toScreen(corner.position));
    return quad;
}

Vec2 ImageView::measureContents(float pMaxWidth) {
    // With any other flow the size comes from the children, and the sprite is only their
    // background.
    return layout.flow == Flow::Free && sprite ? sprite->size() : Widget::measureContents(pMaxWidth);
}

void ImageView::draw(const DrawContext& pContext) {
    if (!sprite) return;
    const Vec2 room = frame().size();
    const Vec2 ratio = room / sprite->size();
    if (fit == ImageFit::Contain) {
        const float pixels = std::min(ratio.x, ratio.y) * pContext.pixelsPerUnit;
        // Whole pixels to a texel, where the scale is whole and the sprite is not shrunk. A sprite
        // of 16 in a room of 40 at 3 pixels to a unit could have 7.5 pixels to a texel; it gets 7,
        // and is 37.3 units wide.
        const bool crisp = pixels >= 1 && pContext.pixelsPerUnit == std::floor(pContext.pixelsPerUnit);
        const Vec2 shown = sprite->size() * (crisp ? std::floor(pixels) : pixels) / pContext.pixelsPerUnit;
        const Vec2 corner = (room - shown) / 2.0f;
        drawPiece(pContext, {corner.x, corner.y, shown.x, shown.y}, {0, 0, sprite->size().x, sprite->size().y});
    } else if (fit == ImageFit::Cover) {
        // Cut along whole texels, which every renderer samples alike.
        const float zoom = std::max(ratio.x, ratio.y);
        // A square sprite of 32 in a room of 64 by 32 is zoomed by 2 and loses 8 texels at the top
        // and bottom. The lower limit catches a rounding error that would floor to -1.
        const Vec2 cut = glm::max(glm::floor((sprite->size() - room / zoom) / 2.0f), 0.0f);
        const Vec2 texels = sprite->size() - 2.0f * cut;
        drawPiece(pContext, {0, 0, room.x, room.y}, {cut.x, cut.y, texels.x, texels.y});
    } else {
        drawSliced(pContext);
    }
}

void ImageView::drawSliced(const DrawContext& pContext) const {
    const Sprite::Border& border = sprite->border;
    const bool tiled = fit == ImageFit::Tile;
    forEachSlice(frame().height, sprite->size().y, border.bottom, border.top, tiled, [&](const Slice& pRow) {
        forEachSlice(frame().width, sprite->size().x, border.left, border.right, tiled, [&](const Slice& pColumn) {
            drawPiece(pContext, {pColumn.start, pRow.start, pColumn.length, pRow.length},
                      {pColumn.texelStart, pRow.texelStart, pColumn.texelLength, pRow.texelLength});
        });
    });
}

void ImageView::drawPiece(const DrawContext& pContext, const Rect& pRect, const Rect& pTexels) const {
    // Texels so far count from the sprite's own corner; its area moves them to its place in the
    // texture.
    const Rect texels{sprite->area.x + pTexels.x, sprite->area.y + pTexels.y, pTexels.width, pTexels.height};
    Renderer::drawQuad(sprite->texture, placeQuad(pContext, pRect, texels, color));
    if (glow <= 0) return;
    // The glow is a second quad over the same piece, and fades with the widget because placeQuad
    // applies the context's alpha to it too.
    Renderer::drawSilhouette(*sprite->texture, placeQuad(pContext, pRect, texels, Color::WHITE.withAlpha(glow)));
}

void ColorView::draw(const DrawContext& pContext) {
    Renderer::drawQuad(nullptr, placeQuad(pContext, {0, 0, frame().width, frame().height}, {}, color));
}
