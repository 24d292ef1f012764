// Smooth noise for shaping land and light: neighbouring points get close values, far ones unrelated values.
#pragma once

#include "platform/core/Math.h"

#include <glm/gtc/noise.hpp>

/// Perlin noise of a point of the plane, from about 0 to 1. It changes by about one swell per unit.
inline float perlinNoise(float pX, float pY) {
    return 0.5f + 0.5f * glm::perlin(Vec2(pX, pY));
}
