// Which part of a grid on the map is worth drawing.
#pragma once

#include "platform/graphics/Camera.h"

/// The cells in view, of `pCells` columns and rows of squares that begin at `pOrigin`.
inline RectInt visibleCells(const Camera& pCamera, float pCellSize, Vec2i pCells, Vec2 pOrigin = {}) {
    const Rect view = pCamera.visibleRect();
    const Vec2 corner = view.position() - pOrigin;
    const Vec2i low = glm::clamp(Vec2i(glm::floor(corner / pCellSize)), Vec2i(0), pCells);
    const Vec2i high = glm::clamp(Vec2i(glm::ceil((corner + view.size()) / pCellSize)), Vec2i(0), pCells);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
