/*
 * Keeps a count of painted pixels for each block of 8 by 8 beside the image, so that `draw` can
 * skip the blocks that are blank. The counts stay right only while pixels change through
 * `setPixel`, and `reset` has to come first, since it sizes both the image and the counts.
 */
#include "render/layers/SparseTexture.h"

#include "platform/graphics/Renderer.h"
#include "render/camera/VisibleCells.h"

namespace {

constexpr int BLOCK_SIZE = 8;

} // namespace

void SparseTexture::reset(int pWidth, int pHeight) {
    texture.image = Image(pWidth, pHeight);
    texture.apply();
    // Rounds up, so that a partly filled last block is counted: a width of 20 gives (20 + 7) / 8 =
    // 3 blocks.
    blocks = (Vec2i(pWidth, pHeight) + BLOCK_SIZE - 1) / BLOCK_SIZE;
    paintedInBlock.assign(static_cast<size_t>(blocks.x) * blocks.y, 0);
    paintedPixels = 0;
}

void SparseTexture::setPixel(int pX, int pY, Color32 pColor) {
    Color32& pixel = texture.image.at(pX, pY);
    if (pixel == pColor) return;
    // This is 1 when a transparent pixel gets a colour, -1 when a painted one is wiped, and 0 when
    // one visible colour replaces another.
    const int gained = (pColor.a > 0) - (pixel.a > 0);
    paintedInBlock[pY / BLOCK_SIZE * blocks.x + pX / BLOCK_SIZE] += gained;
    paintedPixels += gained;
    pixel = pColor;
    texture.apply();
}

void SparseTexture::draw(const Camera& pCamera, Color pTint, float pTilesPerPixel) const {
    const RectInt seen = visibleCells(pCamera, BLOCK_SIZE * pTilesPerPixel, blocks);
    for (int y = seen.y; y < seen.top(); ++y) {
        for (int x = seen.x; x < seen.right(); ++x) {
            // Painted blocks side by side share one quad.
            const int first = x;
            while (x < seen.right() && paintedInBlock[y * blocks.x + x] > 0) ++x;
            // If blocks 4 and 5 are painted and 6 is not, the run stops at x 6 with `first` 4, for
            // a quad two blocks wide. The loop's own step then passes over block 6, already known
            // to be blank.
            if (x == first) continue;
            const Vec2 corner = Vec2(first, y) * float{BLOCK_SIZE};
            const Vec2 size = Vec2(x - first, 1) * float{BLOCK_SIZE};
            const Rect tiles{corner.x * pTilesPerPixel, corner.y * pTilesPerPixel, size.x * pTilesPerPixel,
                             size.y * pTilesPerPixel};
            // The source stays in the picture's pixels, while `tiles` is the same area scaled to
            // the map.
            const Rect texels{corner.x, corner.y, size.x, size.y};
            Renderer::drawQuad(&texture, Renderer::makeQuad(pCamera.worldToScreen(tiles), texels, pTint));
        }
    }
}
