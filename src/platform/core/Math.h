// Vectors and rectangles. In the world one unit is one tile and y points up.
#pragma once

#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

/// An upright rectangle, given by its lower left corner and its size.
template <class T>
struct BasicRect {
    using Point = glm::vec<2, T>;

    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    T right() const { return x + width; }
    T top() const { return y + height; }
    Point position() const { return {x, y}; }
    Point size() const { return {width, height}; }
    Point center() const { return {x + width / 2, y + height / 2}; }

    bool contains(Point pPoint) const {
        return pPoint.x >= x && pPoint.x < right() && pPoint.y >= y && pPoint.y < top();
    }
    bool overlaps(const BasicRect& pOther) const {
        return x < pOther.right() && pOther.x < right() && y < pOther.top() && pOther.y < top();
    }
    bool operator==(const BasicRect&) const = default;
};

using Rect = BasicRect<float>;
using RectInt = BasicRect<int>;

inline float clamp01(float pValue) {
    return glm::clamp(pValue, 0.0f, 1.0f);
}

/// Linear interpolation that never overshoots: the fraction is held to 0..1.
template <class T>
T lerpClamped(const T& pFrom, const T& pTo, float pFraction) {
    return pFrom + (pTo - pFrom) * clamp01(pFraction);
}

/// A step of at most `pMaxDistance` that ends exactly on the target once it is in reach.
template <class T>
T moveTowards(const T& pFrom, const T& pTo, float pMaxDistance) {
    const float distance = glm::length(pTo - pFrom);
    if (distance <= pMaxDistance || distance == 0) return pTo;
    return pFrom + (pTo - pFrom) / distance * pMaxDistance;
}

/// The size of a container as the `int` that game rules count in.
template <class Container>
int countOf(const Container& pItems) {
    return static_cast<int>(pItems.size());
}
