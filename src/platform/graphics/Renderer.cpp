/*
 * Keeps a stack of what is being drawn into, the screen at the bottom, each entry with its own
 * stack of clips, and turns drawing calls into quads for `RenderDevice`. Pushing or popping
 * re-applies the top entry to the device, so pushes and pops must match. The blend mode is shared
 * by the whole stack and is read when a quad is queued, while a clip takes effect when the batch
 * is drawn.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/RenderDevice.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Sprite.h"

#include <algorithm>
#include <vector>

namespace {

/// The screen or a render target, while it is drawn into.
struct Surface {
    // Null for the screen. A target is not owned, so it must live until its `popTarget`.
    const RenderTarget* target = nullptr;
    /// With y down. Each lies within the one before it.
    std::vector<SDL_Rect> clips;
};

/// The screen, and the targets pushed over it.
std::vector<Surface> surfaces(1);
BlendMode blendMode = BlendMode::Alpha;

void applyClip() {
    // Quads queued under the former clip must be drawn before it is replaced.
    RenderDevice::flush();
    const auto& clips = surfaces.back().clips;
    SDL_RenderSetClipRect(&RenderDevice::renderer(), clips.empty() ? nullptr : &clips.back());
}

void applySurface() {
    const RenderTarget* target = surfaces.back().target;
    // The target is set first, because SDL can lose the clip when the target changes.
    RenderDevice::setTarget(target ? RenderDevice::copyOf(*target) : RenderDevice::screenTarget(),
                            Renderer::targetSize());
    applyClip();
}

void submit(SDL_Texture* pTexture, Vec2i pTextureSize, const Quad& pQuad) {
    // The system reads an empty clip as no clip at all.
    const auto& clips = surfaces.back().clips;
    if (!clips.empty() && SDL_RectEmpty(&clips.back())) return;
    RenderDevice::queue(pTexture, pTextureSize, blendMode, pQuad);
}

template <class Picture>
void submitTextured(SDL_Texture* pCopy, const Picture& pPicture, const Quad& pQuad) {
    // A null copy means that the device could not hold the picture. Passed on, it would be drawn
    // as a plain coloured quad.
    if (pCopy) submit(pCopy, {pPicture.width(), pPicture.height()}, pQuad);
}

Rect toRect(const RectInt& pRect) {
    const Vec2 position = pRect.position();
    const Vec2 size = pRect.size();
    return {position.x, position.y, size.x, size.y};
}

} // namespace

namespace Renderer {

Quad makeQuad(const Rect& pRect, const Rect& pTexels, Color pColor) {
    const Color32 color = pColor.toBytes();
    return {{{{pRect.x, pRect.y}, {pTexels.x, pTexels.y}, color},
             {{pRect.right(), pRect.y}, {pTexels.right(), pTexels.y}, color},
             {{pRect.right(), pRect.top()}, {pTexels.right(), pTexels.top()}, color},
             {{pRect.x, pRect.top()}, {pTexels.x, pTexels.top()}, color}}};
}

void beginFrame(Color pBackground) {
    // Drops targets left pushed, so that each frame starts from the screen alone.
    surfaces.resize(1);
    surfaces.back().clips.clear();
    blendMode = BlendMode::Alpha;
    clear(pBackground);
    // Comes after `clear`, whose flush may still draw and count quads from before this frame.
    RenderDevice::statistics() = {};
}

void present() {
    RenderDevice::flush();
    SDL_Renderer& renderer = RenderDevice::renderer();
    // A canvas here means that there is no window to show.
    if (!RenderDevice::screenTarget()) SDL_RenderPresent(&renderer);
}

void clear(Color pColor) {
    // Flushes as well, so that quads queued earlier are not drawn over the cleared target.
    applySurface();
    const Color32 color = pColor.toBytes();
    SDL_SetRenderDrawColor(&RenderDevice::renderer(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(&RenderDevice::renderer());
}

void drawQuad(const Texture* pTexture, const Quad& pQuad) {
    // A size of 1 x 1 keeps `queue` from dividing by zero. The texels have no effect here.
    if (!pTexture) return submit(nullptr, {1, 1}, pQuad);
    submitTextured(RenderDevice::copyOf(*pTexture), *pTexture, pQuad);
}

void drawSilhouette(const Texture& pTexture, const Quad& pQuad) {
    submitTextured(RenderDevice::silhouetteOf(pTexture), pTexture, pQuad);
}

void drawQuad(const RenderTarget& pSource, const Quad& pQuad) {
    // Without this test, `copyOf` would make a blank target just to draw nothing from it.
    if (pSource.hasContents()) submitTextured(RenderDevice::copyOf(pSource), pSource, pQuad);
}

void fillRect(const Rect& pRect, Color pColor) {
    drawQuad(nullptr, makeQuad(pRect, {}, pColor));
}

void draw(const Texture& pTexture, const Rect& pRect, Color pTint) {
    drawQuad(&pTexture, makeQuad(pRect, toRect({0, 0, pTexture.width(), pTexture.height()}), pTint));
}

void draw(const Sprite& pSprite, const Rect& pRect, Color pTint) {
    drawQuad(pSprite.texture, makeQuad(pRect, toRect(pSprite.area), pTint));
}

void draw(const RenderTarget& pSource, const Rect& pRect, Color pTint) {
    drawQuad(pSource, makeQuad(pRect, toRect({0, 0, pSource.width(), pSource.height()}), pTint));
}

void blit(const RenderTarget& pSource, BlendMode pMode) {
    const BlendMode before = blendMode;
    // Quads already queued keep their own mode, as `queue` flushes when the mode changes.
    blendMode = pMode;
    draw(pSource, {0, 0, static_cast<float>(targetSize().x), static_cast<float>(targetSize().y)});
    blendMode = before;
}

void setBlendMode(BlendMode pMode) {
    blendMode = pMode;
}

void pushClip(const Rect& pRect) {
    // Both edges are rounded, not the size, so that clips sharing an edge meet without a gap or
    // overlap.
    const Vec2i low = glm::round(pRect.position());
    const Vec2i high = glm::round(pRect.position() + pRect.size());
    const Vec2i size = targetSize();
    auto& clips = surfaces.back().clips;
    const SDL_Rect outer = clips.empty() ? SDL_Rect{0, 0, size.x, size.y} : clips.back();
    // Turned over for the device: on a target 100 high, a rectangle from y 10 to 40 starts at 60
    // and is 30 high.
    const SDL_Rect wanted{low.x, size.y - high.y, high.x - low.x, high.y - low.y};
    SDL_Rect both{};
    // Rectangles that do not meet still push an empty clip. That keeps the matching `popClip`
    // right, and `submit` drops what is drawn meanwhile.
    clips.push_back(SDL_IntersectRect(&outer, &wanted, &both) ? both : SDL_Rect{});
    applySurface();
}

void popClip() {
    // Needs a clip pushed on this same surface, since popping an empty list is undefined.
    surfaces.back().clips.pop_back();
    applyClip();
}

void pushTarget(RenderTarget& pTarget) {
    surfaces.push_back({.target = &pTarget});
    applySurface();
}

void popTarget() {
    surfaces.pop_back();
    // Brings back the clip that the surface below had when it was covered.
    applySurface();
}

Vec2i targetSize() {
    const RenderTarget* target = surfaces.back().target;
    return target ? Vec2i{target->width(), target->height()} : Vec2i{Screen::width(), Screen::height()};
}

Image readPixels() {
    // Flushes, so that quads still queued are in the picture.
    applySurface();
    Image image(targetSize().x, targetSize().y);
    const SDL_Rect whole{0, 0, image.width, image.height};
    SDL_RenderReadPixels(&RenderDevice::renderer(), &whole, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * static_cast<int>(sizeof(Color32)));
    // The device gives the top row first and an `Image` starts at the bottom. With 5 rows, 0 and 4
    // then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    if (!surfaces.back().target) {
        // Blending can leave other alphas on the screen, which would make the picture partly
        // see-through.
        for (Color32& pixel : image.pixels) pixel.a = 255;
    }
    return image;
}

Statistics statistics() {
    // Quads still queued count as a draw call only once they are drawn.
    RenderDevice::flush();
    return RenderDevice::statistics();
}

} // namespace Renderer
