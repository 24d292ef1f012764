// Rectangle sums for the interface: the area that counts when two labels are tested for crowding, and anchoring by a
// named corner, edge or stretch.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>

class Widget;

enum class AnchorPresets : uint8_t {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    /// Leaves the anchors as they are.
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

namespace RectTransformExtensions {

/// Pixels to a unit of the canvas whose widgets are compared. The caller sets it before `Overlaps`.
inline float canvasScaleFactor = 1;

/// In screen pixels, centred on the widget's pivot, a little over half its size: labels may crowd a little.
Rect WorldRect(const Widget& pWidget);
/// Edges that only touch do not count.
bool Overlaps(const Widget& pFirst, const Widget& pSecond);

/// Places the widget by its anchors at this offset, whatever the flow of its parent.
void SetAnchor(Widget& pWidget, AnchorPresets pPreset, float pOffsetX = 0, float pOffsetY = 0);

} // namespace RectTransformExtensions
