// How a widget arranges its children, so that nothing needs coordinates of its own.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>

struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets all(float pEach) { return {pEach, pEach, pEach, pEach}; }
    static constexpr Insets sides(float pHorizontal, float pVertical) {
        return {pHorizontal, pVertical, pHorizontal, pVertical};
    }
    Vec2 total() const { return {left + right, bottom + top}; }
};

enum class Flow : uint8_t {
    /// Each child stands where its anchors put it.
    Free,
    Row,
    /// From the top down. Children with no width of their own fill it.
    Column,
    /// Rows that wrap, from the top down.
    Grid,
};

struct Layout {
    Flow flow = Flow::Free;
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare along the flow: 0 at its start, 1 at its end.
    float justify = 0;
    /// The same across the flow: 0 at the left or the top.
    float align = 0.5f;
};

/// Points of a rectangle, as anchors and pivots.
namespace Anchor {
inline const Vec2 TOP_LEFT{0, 1};
inline const Vec2 TOP{0.5f, 1};
inline const Vec2 TOP_RIGHT{1, 1};
inline const Vec2 LEFT{0, 0.5f};
inline const Vec2 CENTER{0.5f, 0.5f};
inline const Vec2 RIGHT{1, 0.5f};
inline const Vec2 BOTTOM_LEFT{0, 0};
inline const Vec2 BOTTOM{0.5f, 0};
inline const Vec2 BOTTOM_RIGHT{1, 0};
} // namespace Anchor
