// An orthographic view of the world. Screen points are pixels, and viewport points 0..1, from the lower left corner.
// It looks along +z: what has a greater depth lies further back.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"

#include <optional>

/// A half line: the points `origin + direction * distance` for every distance from 0 on.
struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 pointAt(float pDistance) const { return origin + direction * pDistance; }
};

/// The points p for which dot(normal, p) + distance is 0.
struct Plane {
    Vec3 normal{0, 0, -1};
    float distance = 0;

    static Plane through(Vec3 pPoint, Vec3 pNormal) {
        const Vec3 normal = glm::normalize(pNormal);
        return {normal, -glm::dot(normal, pPoint)};
    }

    /// How far along the ray it meets the plane. Nothing when the ray runs alongside or points away.
    std::optional<float> raycast(const Ray& pRay) const {
        const float facing = glm::dot(normal, pRay.direction);
        if (facing == 0) return std::nullopt;
        const float along = -(glm::dot(normal, pRay.origin) + distance) / facing;
        if (!(along >= 0)) return std::nullopt;
        return along;
    }
};

struct Camera {
    /// The world point in the middle of the view.
    Vec2 position{};
    /// Added to `position` by whatever shakes the view.
    Vec2 shakeOffset{};
    /// Half the height of the view, in world units.
    float orthographicSize = 100;
    /// Where the camera stands along the view axis, in front of everything that it shows.
    float depth = -10;
    /// What it draws into, instead of the screen, while set. The camera does not own it.
    RenderTarget* target = nullptr;

    /// The one that the player looks through.
    static Camera& main() {
        static Camera camera;
        return camera;
    }

    Vec2 pixelSize() const { return target ? Vec2{target->width(), target->height()} : Screen::size(); }
    float aspect() const { return pixelSize().x / pixelSize().y; }
    float pixelsPerUnit() const { return pixelSize().y / (2 * orthographicSize); }
    Vec2 center() const { return position + shakeOffset; }

    Vec2 worldToScreen(Vec2 pPoint) const { return (pPoint - center()) * pixelsPerUnit() + pixelSize() / 2.0f; }
    Vec2 screenToWorld(Vec2 pPoint) const { return (pPoint - pixelSize() / 2.0f) / pixelsPerUnit() + center(); }
    Vec2 screenToViewport(Vec2 pPoint) const { return pPoint / pixelSize(); }
    Vec2 worldToViewport(Vec2 pPoint) const { return screenToViewport(worldToScreen(pPoint)); }
    Vec2 viewportToWorld(Vec2 pPoint) const { return screenToWorld(pPoint * pixelSize()); }

    /// Starts on the camera's own plane and runs straight into the picture.
    Ray viewportPointToRay(Vec2 pPoint) const {
        const Vec2 world = viewportToWorld(pPoint);
        return {{world.x, world.y, depth}, {0, 0, 1}};
    }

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
