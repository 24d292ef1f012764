/*
 * Checks two helpers on bare widgets, without any game window: SetAnchor, which places a widget by
 * preset, and Overlaps, which decides whether two map labels collide. Overlaps takes no scale
 * argument, so the second test passes it through the shared canvasScaleFactor, which has to be put
 * back afterwards.
 */
#include "ui/pieces/RectTransformExtensions.h"

#include "platform/widgets/Canvas.h"

#include <gtest/gtest.h>

namespace {

using namespace RectTransformExtensions;

TEST(RectTransformExtensions, PresetsSetBothAnchorsAndAlwaysTheOffset) {
    struct Case {
        AnchorPresets preset;
        Vec2 low, high;
    };
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
        // This one moves the widget and leaves its anchors.
        {AnchorPresets::BottomStretch, {0.25f, 0.25f}, {0.75f, 0.75f}},
    };
    for (const Case& each : cases) {
        // A fresh widget with anchors at 0.25 and 0.75 makes an untouched anchor visible, since no
        // preset that sets anchors expects these values.
        Widget widget;
        widget.anchorMin = {0.25f, 0.25f};
        widget.anchorMax = {0.75f, 0.75f};
        SetAnchor(widget, each.preset, 3, -4);
        EXPECT_EQ(widget.anchorMin, each.low) << int(each.preset);
        EXPECT_EQ(widget.anchorMax, each.high) << int(each.preset);
        EXPECT_EQ(widget.position, Vec2(3, -4)) << int(each.preset);
    }
}

TEST(RectTransformExtensions, LabelsThatOnlyTouchDoNotOverlapAndTheScaleWidensThem) {
    Canvas canvas;
    const float unit = canvas.pixelsPerUnit();
    const auto label = [&](float pPixelsRight) -> Widget& {
        Widget& one = canvas.add();
        one.size = {20, 10};
        // The cases count in pixels while pin takes canvas units, hence the division.
        one.pin(Anchor::CENTER, {pPixelsRight / unit, 0});
        return one;
    };
    struct Case {
        float scaleFactor;
        float pixelsApart;
        bool overlap;
    };
    // A label of 20 units counts 11 of them, times the scale.
    const Case cases[] = {{1, 11, false}, {1, 10, true}, {2, 22, false}, {2, 21, true}};
    for (const Case& each : cases) {
        canvas.destroyChildren();
        Widget& left = label(0);
        Widget& right = label(each.pixelsApart);
        canvas.layOut();
        canvasScaleFactor = each.scaleFactor;
        EXPECT_EQ(Overlaps(left, right), each.overlap) << each.scaleFactor << " " << each.pixelsApart;
        EXPECT_EQ(WorldRect(left).center(), canvas.screenRect().center());
    }
    // The checks above are EXPECTs, so this reset is reached even when one of them fails.
    canvasScaleFactor = 1;
}

} // namespace
