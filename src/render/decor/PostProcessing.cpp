#include "render/decor/PostProcessing.h"

#include "platform/graphics/Renderer.h"

#include <algorithm>

namespace {

constexpr Color SHADE{0.02f, 0.03f, 0.1f, 0.2f};
/// As a part of the screen's shorter side.
constexpr float DEPTH = 0.13f;
/// The straight pieces that stand in for the curve of the shade.
constexpr int BANDS = 3;

/// From the edge between two corners of the screen, inward.
void shadeEdge(Vec2 pFrom, Vec2 pTo, Vec2 pInward) {
    const auto vertex = [&](Vec2 pCorner, int pBand) {
        const float depth = static_cast<float>(pBand) / BANDS;
        const float strength = (1 - depth) * (1 - depth);
        return Vertex{pCorner + pInward * depth, {}, SHADE.withAlpha(SHADE.a * strength).toBytes()};
    };
    for (int band = 0; band < BANDS; ++band) {
        Renderer::drawQuad(nullptr,
                           {vertex(pFrom, band), vertex(pTo, band), vertex(pTo, band + 1), vertex(pFrom, band + 1)});
    }
}

} // namespace

void PostProcessing::drawVignette() {
    const Vec2 size = Renderer::targetSize();
    const float depth = BANDS * std::round(std::min(size.x, size.y) * DEPTH / BANDS);
    shadeEdge({0, 0}, {size.x, 0}, {0, depth});
    shadeEdge({size.x, 0}, size, {-depth, 0});
    shadeEdge(size, {0, size.y}, {0, -depth});
    shadeEdge({0, size.y}, {0, 0}, {depth, 0});
}
