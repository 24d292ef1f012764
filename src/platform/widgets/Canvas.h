// The root of the widgets. It covers the screen, sets how many pixels a unit is, hands out the pointer's events, and
// steps, lays out and draws the tree.
#pragma once

#include "platform/widgets/Widget.h"

#include <optional>

class Canvas : public Widget {
public:
    /// The canvas is never smaller than this many units.
    static constexpr Vec2i REFERENCE_SIZE{270, 350};

    /// Pixels to a unit on a screen of this size: a whole number wherever that leaves the interface large enough.
    static float scaleFor(Vec2 pScreenSize);

    Canvas();

    float pixelsPerUnit() const { return scale.x; }

    /// Hands out this frame's pointer events, then steps every active widget.
    void step(float pElapsed);
    void layOut();
    void drawAll();

    /// The topmost widget that takes the pointer at this pixel.
    Widget* raycast(Vec2 pPixel);
    /// From a press on a widget until its release, wherever the pointer goes meanwhile.
    bool holdsPointer() const { return holding; }

    /// Scrolls the widget of that name into view, and gives a pixel at which a click would reach it. Nothing when no
    /// such widget is shown, or something covers it.
    std::optional<Vec2> reach(std::string_view pName);

private:
    void trackHover(Widget* pHit);
    void beginPress(Widget* pHit);
    void trackDrag();
    void endPress(Widget* pHit);
    void releasePressed();
    std::optional<Vec2> reachWithin(Widget& pWidget, std::string_view pName);

    static void stepTree(Widget& pWidget, float pElapsed);
    static void drawTree(Widget& pWidget, DrawContext pContext, const Rect& pVisible);
    static Widget* raycastTree(Widget& pWidget, const Placement& pParent, Vec2 pPixel);

    Handle<Widget> hoveredWidget;
    Handle<Widget> pressedWidget;
    Handle<Widget> draggedWidget;
    Vec2 lastDragPixel{};
    bool dragging = false;
    bool holding = false;
};
