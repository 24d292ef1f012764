/*
 * Draws quads in the order they come, each as a copy, a plain fill or two triangles. The choice
 * falls to a copy or fill when a quad has one colour and an upright stretch of texture, and its
 * corners form a rectangle. Both of those paths reduce the corners to one extent per axis, pixels
 * paired with texels, and stop when either axis is empty. No state is carried from one quad to the
 * next, since a copy puts the texture's tint back.
 */
#include "platform/graphics/SoftwareQuads.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

using Corners = std::span<const SDL_Vertex, 4>;

/// A quad's extent along one axis, in whole pixels and texels.
struct Extent {
    int pixel = 0;
    int pixels = 0;
    int texel = 0;
    int texels = 0;
    bool flipped = false;
};

/// The first pixel whose centre lies at or past the coordinate.
int pixelAt(float pCoordinate) {
    // A quad fills from the pixel of its low edge up to, but not including, that of its high edge.
    // Two quads that meet at 2.5 both get 2 here: one ends with pixel 1 and the other starts at
    // pixel 2, with no gap or overlap.
    return static_cast<int>(std::ceil(pCoordinate - 0.5f));
}

/// Leaves out the texels that fall outside the target: zoomed in, a map layer is many times the size of the screen.
Extent visibleExtent(float pFrom, float pTo, float pTexelFrom, float pTexelTo, int pLimit) {
    const float low = std::min(pFrom, pTo);
    const float high = std::max(pFrom, pTo);
    // Zero pixels is how callers recognise an empty extent. Returning on equal ends also keeps the
    // divisions below from dividing by zero.
    if (high <= 0 || low >= static_cast<float>(pLimit) || low == high) return {};
    // Without a texture both texel ends are 0. One texel then covers the whole length, which is
    // not cut to the target.
    if (pTexelFrom == pTexelTo) return {pixelAt(low), pixelAt(high) - pixelAt(low), static_cast<int>(pTexelFrom), 1};

    const float texelsPerPixel = (pTexelTo - pTexelFrom) / (pTo - pFrom);
    const auto texelAt = [&](float pPixel) { return pTexelFrom + (pPixel - pFrom) * texelsPerPixel; };
    const auto edgeOf = [&](float pTexel) {
        // A quad may start or end inside a texel. Without the clamp, rounding out to whole texels
        // would push the edge past the quad.
        return pixelAt(std::clamp(pFrom + (pTexel - pTexelFrom) / texelsPerPixel, low, high));
    };
    const float texelA = texelAt(std::max(low, 0.0f));
    const float texelB = texelAt(std::min(high, static_cast<float>(pLimit)));
    // A copy takes only whole texels. With pixels 0 to 100 showing texels 0 to 10 and a limit of
    // 35, the end at texel 3.5 becomes 4 and the copy runs on to pixel 40, so that its last texel
    // keeps its width.
    const float first = std::floor(std::min(texelA, texelB));
    const float last = std::ceil(std::max(texelA, texelB));
    // On a mirrored axis the first texel lies at the higher pixel, hence the smaller edge and the
    // absolute length.
    return {.pixel = std::min(edgeOf(first), edgeOf(last)),
            .pixels = std::abs(edgeOf(last) - edgeOf(first)),
            .texel = static_cast<int>(first),
            .texels = static_cast<int>(last - first),
            .flipped = texelsPerPixel < 0};
}

Vec2 toVec(SDL_FPoint pPoint) {
    return {pPoint.x, pPoint.y};
}

// Compares exactly, for positions or texture coordinates alike. Once it holds, corners 0 and 2
// alone describe the rectangle.
bool isUpright(Corners pQuad, SDL_FPoint SDL_Vertex::*pPoint) {
    return (pQuad[0].*pPoint).y == (pQuad[1].*pPoint).y && (pQuad[1].*pPoint).x == (pQuad[2].*pPoint).x &&
           (pQuad[2].*pPoint).y == (pQuad[3].*pPoint).y && (pQuad[3].*pPoint).x == (pQuad[0].*pPoint).x;
}

/// Whether its diagonals share their middle and their length, to within half a pixel.
bool isRectangle(Corners pQuad) {
    const Vec2 a = toVec(pQuad[0].position);
    const Vec2 b = toVec(pQuad[1].position);
    const Vec2 c = toVec(pQuad[2].position);
    const Vec2 d = toVec(pQuad[3].position);
    // The sums are twice the middles, so a distance below 1 means middles less than half a pixel
    // apart.
    return glm::distance(a + c, b + d) < 1 && std::abs(glm::distance(a, c) - glm::distance(b, d)) < 0.5f;
}

bool hasOneColor(Corners pQuad) {
    return std::all_of(pQuad.begin(), pQuad.end(), [&](const SDL_Vertex& pCorner) {
        return std::bit_cast<uint32_t>(pCorner.color) == std::bit_cast<uint32_t>(pQuad[0].color);
    });
}

Vec2 texelOf(const SDL_Vertex& pCorner, SDL_Texture* pTexture) {
    Vec2i size{};
    if (pTexture) SDL_QueryTexture(pTexture, nullptr, nullptr, &size.x, &size.y);
    return toVec(pCorner.tex_coord) * Vec2(size);
}

void copy(SDL_Renderer& pRenderer, SDL_Texture* pTexture, Extent pX, Extent pY, SDL_Color pTint, float pDegrees) {
    const SDL_Rect pixels{pX.pixel, pY.pixel, pX.pixels, pY.pixels};
    const SDL_Rect texels{pX.texel, pY.texel, pX.texels, pY.texels};
    const int flip = (pX.flipped ? SDL_FLIP_HORIZONTAL : 0) | (pY.flipped ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(pTexture, pTint.r, pTint.g, pTint.b);
    SDL_SetTextureAlphaMod(pTexture, pTint.a);
    // Given no centre, SDL turns the copy about the middle of its rectangle, which is the point
    // that `drawTurned` places it by.
    SDL_RenderCopyEx(&pRenderer, pTexture, &texels, &pixels, pDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The tint belongs to the texture, not to the call, and would otherwise colour later copies of
    // it.
    SDL_SetTextureColorMod(pTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(pTexture, 255);
}

void drawUpright(SDL_Renderer& pRenderer, SDL_Texture* pTexture, Corners pQuad, Vec2i pTargetSize) {
    const SDL_Vertex& from = pQuad[0];
    const SDL_Vertex& to = pQuad[2];
    const Vec2 texelFrom = texelOf(from, pTexture);
    const Vec2 texelTo = texelOf(to, pTexture);
    const Extent x = visibleExtent(from.position.x, to.position.x, texelFrom.x, texelTo.x, pTargetSize.x);
    const Extent y = visibleExtent(from.position.y, to.position.y, texelFrom.y, texelTo.y, pTargetSize.y);
    if (x.pixels == 0 || y.pixels == 0) return;
    if (pTexture) return copy(pRenderer, pTexture, x, y, from.color, 0);

    const SDL_Rect pixels{x.pixel, y.pixel, x.pixels, y.pixels};
    SDL_SetRenderDrawColor(&pRenderer, from.color.r, from.color.g, from.color.b, from.color.a);
    SDL_RenderFillRect(&pRenderer, &pixels);
}

void drawTurned(SDL_Renderer& pRenderer, SDL_Texture* pTexture, Corners pQuad) {
    const Vec2 origin = toVec(pQuad[0].position);
    const Vec2 across = toVec(pQuad[1].position) - origin;
    const Vec2 up = toVec(pQuad[3].position) - origin;
    const Vec2 middle = origin + (across + up) / 2.0f;
    const Vec2 texelFrom = texelOf(pQuad[0], pTexture);
    const Vec2 texelTo = texelOf(pQuad[2], pTexture);
    // Its size as it lay before it was turned; the height is negative when its second edge then pointed up.
    const Vec2 size{glm::length(across), std::copysign(glm::length(up), across.x * up.y - across.y * up.x)};
    const auto extentAlong = [&](int pAxis) {
        const float length = std::abs(size[pAxis]);
        // The limit lies past the length, so nothing is cut off: the target's edges do not run
        // along a turned quad's axes. The start found here is replaced by one measured from the
        // middle.
        Extent extent = visibleExtent(0, length, texelFrom[pAxis], texelTo[pAxis], static_cast<int>(length) + 1);
        extent.pixel = pixelAt(middle[pAxis] - length / 2);
        // No rotation can express a negative height, so it becomes a flip, or cancels one that the
        // texels already ask for.
        extent.flipped ^= size[pAxis] < 0;
        return extent;
    };
    const Extent x = extentAlong(0);
    const Extent y = extentAlong(1);
    if (x.pixels == 0 || y.pixels == 0) return;
    // With y running down the screen, this angle grows clockwise, as SDL expects: a first edge of
    // (0, 10) gives 90 degrees.
    copy(pRenderer, pTexture, x, y, pQuad[0].color, glm::degrees(std::atan2(across.y, across.x)));
}

void drawTriangles(SDL_Renderer& pRenderer, SDL_Texture* pTexture, Corners pQuad) {
    constexpr int HALVES[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&pRenderer, pTexture, pQuad.data(), 4, HALVES, 6);
}

} // namespace

void drawSoftwareQuads(SDL_Renderer& pRenderer, SDL_Texture* pTexture, std::span<const SDL_Vertex> pVertices,
                       Vec2i pTargetSize) {
    for (size_t first = 0; first < pVertices.size(); first += 4) {
        // Needs four vertices from here on, so the count must be a multiple of four.
        const Corners quad = pVertices.subspan(first).first<4>();
        const bool isCopy = hasOneColor(quad) && isUpright(quad, &SDL_Vertex::tex_coord);
        if (isCopy && isUpright(quad, &SDL_Vertex::position)) {
            drawUpright(pRenderer, pTexture, quad, pTargetSize);
        } else if (isCopy && pTexture && isRectangle(quad)) {
            drawTurned(pRenderer, pTexture, quad);
        } else {
            drawTriangles(pRenderer, pTexture, quad);
        }
    }
}
