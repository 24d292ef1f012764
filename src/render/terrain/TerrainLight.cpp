#include "render/terrain/TerrainLight.h"

#include "platform/graphics/Image.h"
#include "render/terrain/TerrainShapes.h"
#include "world/tiles/TileTypeShortcut.h"

#include <glm/gtc/noise.hpp>

namespace {

/// A power of two, in pixels.
constexpr int PATTERN_SIZE = 256;

/// From the slopes that face away from the sun to those that face it.
constexpr Color32 RIDGE_TONES[] = {{22, 26, 56, 85}, {22, 26, 56, 45}, {}, {255, 245, 225, 26}, {255, 245, 225, 54}};
constexpr float RIDGE_CONTRAST = 11;
constexpr Color32 PATCH_TONES[] = {{10, 40, 50, 13}, {}, {255, 250, 170, 12}};
constexpr float PATCH_CONTRAST = 1.7f;

/// With that many waves across the pattern, so that it fits itself on every side.
float noise(Vec2i pPixel, float pWaves) {
    return glm::perlin(Vec2(pPixel) * (pWaves / PATTERN_SIZE), Vec2(pWaves));
}

/// The tones' borders are roughened, as a pixel artist would.
template <size_t COUNT>
Color32 toneAt(const Color32 (&pTones)[COUNT], Vec2i pPixel, float pBrightness) {
    const float grain = static_cast<float>(TerrainShapes::scatter(pPixel) % 100) / 250 - 0.2f;
    return pTones[static_cast<size_t>(glm::clamp(COUNT / 2.0f + pBrightness + grain, 0.0f, COUNT - 1.0f))];
}

struct Patterns {
    Patterns() {
        std::vector<float> heights;
        for (int i = 0; i < PATTERN_SIZE * PATTERN_SIZE; ++i) {
            const Vec2i pixel{i % PATTERN_SIZE, i / PATTERN_SIZE};
            const float detail = noise(pixel, 19);
            heights.push_back(0.3f * detail - std::abs(noise(pixel, 9)));
            patches.pixels[i] = toneAt(PATCH_TONES, pixel, (noise(pixel, 5) + 0.4f * detail) * PATCH_CONTRAST);
        }
        for (int i = 0; i < PATTERN_SIZE * PATTERN_SIZE; ++i) {
            const Vec2i pixel{i % PATTERN_SIZE, i / PATTERN_SIZE};
            const Vec2i sunward = (pixel + Vec2i(-2, 1)) & (PATTERN_SIZE - 1);
            const float slope = heights[i] - heights[sunward.y * PATTERN_SIZE + sunward.x];
            ridges.pixels[i] = toneAt(RIDGE_TONES, pixel, slope * RIDGE_CONTRAST);
        }
    }

    Image ridges{PATTERN_SIZE, PATTERN_SIZE};
    Image patches{PATTERN_SIZE, PATTERN_SIZE};
};

const Patterns& patterns() {
    static const Patterns instance;
    return instance;
}

} // namespace

Color32 terrainLight(const TileType& pType, Vec2i pPixel) {
    // The deep ocean must match the backdrop.
    if (&pType == TileTypeShortcut::deep_ocean) return {};
    const Vec2i place = pPixel & (PATTERN_SIZE - 1);
    return (pType.rocks ? patterns().ridges : patterns().patches).at(place.x, place.y);
}

void prepareTerrainLight() {
    patterns();
}
