/*
 * Works out the reduced screen rectangles that the crowding test compares, and places widgets by
 * anchor presets looked up in a table. The test reads the shared canvasScaleFactor, so both
 * widgets of a comparison must belong to the canvas it was set for.
 */
#include "ui/pieces/RectTransformExtensions.h"

#include "platform/widgets/Widget.h"

#include <algorithm>

namespace RectTransformExtensions {
namespace {

/// Of the size, in each direction.
constexpr float CROWDING_SHARE = 0.55f;

// Anchors are shares of the parent, with y pointing up, so {0, 1} is the top left. Where low and
// high are equal the widget hangs on a point; where they differ it stretches between them.
struct PresetAnchors {
    AnchorPresets preset;
    Vec2 low;
    Vec2 high;
};

/// `BottomStretch` is missing: it keeps the anchors that the widget has.
const PresetAnchors ANCHORS[] = {
    {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
    {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
    {AnchorPresets::TopRight, {1, 1}, {1, 1}},
    {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
    {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
    {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
    {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
    {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
    {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
    {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
    {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
    {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
    {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
    {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
    {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
};

} // namespace

Rect WorldRect(const Widget& pWidget) {
    const Vec2 size = pWidget.frame().size();
    // The middle of the result is the pivot, not the middle of the frame, so a widget with its
    // pivot in a corner is tested around that corner. A frame of 40 by 20 at 2 pixels a unit gives
    // 44 by 22.
    const Vec2 center = pWidget.placement().toScreen(pWidget.pivot * size);
    const Vec2 shown = size * CROWDING_SHARE * canvasScaleFactor;
    return {center.x - shown.x / 2, center.y - shown.y / 2, shown.x, shown.y};
}

bool Overlaps(const Widget& pFirst, const Widget& pSecond) {
    return WorldRect(pFirst).overlaps(WorldRect(pSecond));
}

void SetAnchor(Widget& pWidget, AnchorPresets pPreset, float pOffsetX, float pOffsetY) {
    // Set before the lookup, so that a preset without a row still gets its offset and leaves the
    // parent's flow.
    pWidget.position = {pOffsetX, pOffsetY};
    pWidget.floating = true;
    const auto row = std::ranges::find(ANCHORS, pPreset, &PresetAnchors::preset);
    if (row == std::end(ANCHORS)) return;
    pWidget.anchorMin = row->low;
    pWidget.anchorMax = row->high;
}

} // namespace RectTransformExtensions
