// How one sprite stands in the world. A plain value: whoever owns one hands it to the sprite batch each drawn frame.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <cstdint>

struct Sprite;

/// Paints a sprite's whole silhouette in one colour.
enum class Flash : uint8_t { None, White, Red };

struct SpriteRenderer {
    const Sprite* sprite = nullptr;
    /// Where the pivot stands. z is the depth: within one layer and order, a greater z lies further back.
    Vec3 position{};
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise about the pivot.
    float rotation = 0;
    Color color = Color::WHITE;
    /// Higher layers are drawn over lower ones, and within a layer higher orders over lower ones.
    int16_t sortingLayer = 0;
    int16_t sortingOrder = 0;
    Flash flash = Flash::None;
    bool flipX = false;
    bool enabled = true;
};
