// An orthographic view of the world. Screen points are pixels, and viewport points 0..1, from the lower left corner.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/graphics/Screen.h"

#include <optional>

struct Camera {
    /// The world point in the middle of the view.
    Vec2 position{};
    /// Added to `position` by whatever shakes the view.
    Vec2 shakeOffset{};
    /// Half the height of the view, in world units.
    float orthographicSize = 100;
    /// The size in pixels of the render target that it draws into; the screen's when there is none.
    std::optional<Vec2> targetSize;

    /// The one that the player looks through.
    static Camera& main() {
        static Camera camera;
        return camera;
    }

    Vec2 pixelSize() const { return targetSize ? *targetSize : Screen::size(); }
    float aspect() const { return pixelSize().x / pixelSize().y; }
    float pixelsPerUnit() const { return pixelSize().y / (2 * orthographicSize); }
    Vec2 center() const { return position + shakeOffset; }

    Vec2 worldToScreen(Vec2 pPoint) const { return (pPoint - center()) * pixelsPerUnit() + pixelSize() / 2.0f; }
    Vec2 screenToWorld(Vec2 pPoint) const { return (pPoint - pixelSize() / 2.0f) / pixelsPerUnit() + center(); }
    Vec2 screenToViewport(Vec2 pPoint) const { return pPoint / pixelSize(); }
    Vec2 worldToViewport(Vec2 pPoint) const { return screenToViewport(worldToScreen(pPoint)); }
    Vec2 viewportToWorld(Vec2 pPoint) const { return screenToWorld(pPoint * pixelSize()); }

    /// Rectangles that share an edge in the world share it on the screen.
    Rect worldToScreen(const Rect& pRect) const {
        const Vec2 low = worldToScreen(pRect.position());
        const Vec2 high = worldToScreen(Vec2{pRect.right(), pRect.top()});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// What the view shows of the world.
    Rect visibleRect() const {
        const Vec2 half{orthographicSize * aspect(), orthographicSize};
        return {center().x - half.x, center().y - half.y, 2 * half.x, 2 * half.y};
    }
};
