/*
 * Turns the mouse state of a frame into widget events, and walks the tree to step, draw and search
 * it. A step finds the topmost widget under the pointer, and each kind of event then climbs from
 * there to the nearest ancestor that handles it. Hover, press and drag are kept in handles between
 * frames, because any callback may destroy widgets. Pointer events go out before the tree is
 * stepped, and the layout is renewed before drawing.
 */
#include "platform/widgets/Canvas.h"

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"

#include <utility>

namespace {

constexpr float MIN_SCALE = 0.5f;
constexpr float MAX_SCALE = 5;
/// Below this, rounding down would halve the interface: legible is better than crisp.
constexpr float WHOLE_SCALES_FROM = 2;
/// In units: a press that wanders less is still a click.
constexpr float DRAG_THRESHOLD = 5;

bool isPressable(const Widget& pWidget) {
    return pWidget.onClick || pWidget.onDown || pWidget.onUp;
}

// Whatever can be pressed also counts here, so a button without hover callbacks still gets its
// hovered state.
bool isHoverable(const Widget& pWidget) {
    return isPressable(pWidget) || pWidget.onEnter || pWidget.onExit;
}

bool takesPointer(const Widget& pWidget) {
    return pWidget.blocksPointer || isHoverable(pWidget) || pWidget.onRightClick || pWidget.onDrag || pWidget.onWheel;
}

// Starts with the widget itself and climbs; null when none handles the event. A wheel turned over
// a button thus reaches the list around it.
template <class Test>
Widget* nearest(Widget* pWidget, Test pHandles) {
    while (pWidget && !std::invoke(pHandles, *pWidget)) pWidget = pWidget->parent();
    return pWidget;
}

} // namespace

float Canvas::scaleFor(Vec2 pScreenSize) {
    const Vec2 ratio = pScreenSize / Vec2(REFERENCE_SIZE);
    const float exact = std::clamp(std::min(ratio.x, ratio.y), MIN_SCALE, MAX_SCALE);
    // A screen of 1920 by 1080 allows 7.1 and 3.09, so 3 is used; one of 400 by 700 allows 1.48
    // and 2, and keeps 1.48.
    return exact < WHOLE_SCALES_FROM ? exact : std::floor(exact);
}

Canvas::Canvas() {
    name = "Canvas";
    pivot = Anchor::BOTTOM_LEFT;
    layOut();
}

void Canvas::layOut() {
    scale = Vec2(scaleFor(Screen::size()));
    // The frame is in units, so the screen's pixels are divided by the scale just set.
    arrange({0, 0, Screen::size().x / scale.x, Screen::size().y / scale.y});
}

void Canvas::step(float pElapsed) {
    Widget* hit = raycast(Input::mousePosition());
    trackHover(Input::mousePresent() ? hit : nullptr);

    // In the frame of the release `holding` is left as it is, so the press still counts as the
    // canvas's own there; it drops a frame later.
    if (Input::wasPressed(MouseButton::Left))
        beginPress(hit);
    else if (!Input::wasReleased(MouseButton::Left))
        holding &= Input::isHeld(MouseButton::Left);

    // A press and release within one frame pass through beginPress and then endPress, so that
    // quick click is not lost.
    if (Input::isHeld(MouseButton::Left))
        trackDrag();
    else
        endPress(hit);

    if (Input::wasReleased(MouseButton::Right)) {
        if (Widget* handler = nearest(hit, &Widget::onRightClick)) handler->onRightClick();
    }
    if (Input::wheel() != 0) {
        if (Widget* handler = nearest(hit, &Widget::onWheel)) handler->onWheel(Input::wheel());
    }
    stepTree(*this, pElapsed);
}

void Canvas::trackHover(Widget* pHit) {
    // Nothing is hovered during a drag, so widgets passed on the way do not light up.
    Widget* entered = dragging ? nullptr : nearest(pHit, isHoverable);
    if (hoveredWidget == entered) return;
    if (Widget* left = hoveredWidget.get()) {
        left->hovered = false;
        left->onExit();
    }
    hoveredWidget = entered;
    if (!entered) return;
    entered->hovered = true;
    entered->onEnter();
}

void Canvas::beginPress(Widget* pHit) {
    // Closes a press that is still open. With no widget under the pointer it cannot end in a
    // click.
    endPress(nullptr);
    InputField* focused = InputField::focused();
    // A press inside the focused field leaves it focused; one anywhere else, or on nothing, takes
    // the focus away.
    if (focused && !(pHit && pHit->isWithin(*focused))) focused->blur();

    holding = pHit != nullptr;
    lastDragPixel = Input::mousePosition();
    draggedWidget = nearest(pHit, &Widget::onDrag);
    pressedWidget = nearest(pHit, isPressable);
    if (Widget* target = pressedWidget.get()) {
        target->pressed = true;
        target->onDown();
    }
}

void Canvas::trackDrag() {
    Widget* dragged = draggedWidget.get();
    const Vec2 travel = (Input::mousePosition() - lastDragPixel) / pixelsPerUnit();
    // Until the threshold is passed `lastDragPixel` stays at the press, so slow movement adds up
    // and the first onDrag gets all of it. At 3 pixels to a unit the drag begins at 15 pixels.
    if (!dragged || (!dragging && glm::length(travel) < DRAG_THRESHOLD)) return;
    dragging = true;
    // Lets go of the pressed widget, so that endPress finds none and a drag does not end in a
    // click.
    releasePressed();
    lastDragPixel = Input::mousePosition();
    dragged->onDrag(travel);
}

void Canvas::endPress(Widget* pHit) {
    // Copied first, because releasePressed empties the member; as a handle, because onUp may
    // destroy the widget. The order is onUp, onClick, onDragEnd.
    const Handle<Widget> target = pressedWidget;
    releasePressed();
    if (target && target == nearest(pHit, isPressable)) target->onClick();
    if (dragging && draggedWidget) draggedWidget->onDragEnd();
    draggedWidget = nullptr;
    dragging = false;
}

void Canvas::releasePressed() {
    // Emptied before onUp is called, so that each press is released once.
    Widget* target = std::exchange(pressedWidget, nullptr).get();
    if (!target) return;
    target->pressed = false;
    target->onUp();
}

void Canvas::stepTree(Widget& pWidget, float pElapsed) {
    if (!pWidget.active) return;
    pWidget.update(pElapsed);
    pWidget.onUpdate(pElapsed);
    // By index: a step may add and destroy widgets.
    for (size_t i = 0; i < pWidget.childWidgets.size() && !pWidget.isDestroyed(); ++i) {
        stepTree(*pWidget.childWidgets[i], pElapsed);
    }
}

void Canvas::drawAll() {
    layOut();
    drawTree(*this, {.pixelsPerUnit = pixelsPerUnit()}, Screen::rect());
}

void Canvas::drawTree(Widget& pWidget, DrawContext pContext, const Rect& pVisible) {
    // Opacity multiplies down the tree: a half-transparent child of a half-transparent parent is
    // drawn at a quarter.
    pContext.alpha *= clamp01(pWidget.alpha);
    if (!pWidget.active || pContext.alpha <= 0) return;
    pContext.placement = pWidget.placementWithin(pContext.placement);
    const Rect bounds = pContext.placement.bounds(pWidget.frame().size());
    // Children may reach beyond their parent, so they are still visited when it is off screen,
    // unless it clips them.
    if (bounds.overlaps(pVisible))
        pWidget.draw(pContext);
    else if (pWidget.clips)
        return;

    if (pWidget.clips) Renderer::pushClip(bounds);
    for (const auto& child : pWidget.childWidgets) drawTree(*child, pContext, pWidget.clips ? bounds : pVisible);
    if (pWidget.clips) Renderer::popClip();
}

Widget* Canvas::raycast(Vec2 pPixel) {
    return raycastTree(*this, {}, pPixel);
}

Widget* Canvas::raycastTree(Widget& pWidget, const Placement& pParent, Vec2 pPixel) {
    if (!pWidget.active || !pWidget.interactable) return nullptr;
    const Placement placement = pWidget.placementWithin(pParent);
    const bool inside = Rect{0, 0, pWidget.frame().width, pWidget.frame().height}.contains(placement.toLocal(pPixel));
    if (pWidget.clips && !inside) return nullptr;
    // Backwards, because later children are drawn over earlier ones; the widget itself comes last,
    // as it lies beneath them all.
    for (auto child = pWidget.childWidgets.rbegin(); child != pWidget.childWidgets.rend(); ++child) {
        if (Widget* hit = raycastTree(**child, placement, pPixel)) return hit;
    }
    return inside && takesPointer(pWidget) ? &pWidget : nullptr;
}

std::optional<Vec2> Canvas::reach(std::string_view pName) {
    layOut();
    return reachWithin(*this, pName);
}

std::optional<Vec2> Canvas::reachWithin(Widget& pWidget, std::string_view pName) {
    if (!pWidget.active || !pWidget.interactable) return std::nullopt;
    if (pWidget.name == pName) {
        // Each scroll view around the widget has to move, as they can be nested. The position is
        // read only afterwards.
        for (Widget* outer = pWidget.parent(); outer; outer = outer->parent()) {
            if (auto* view = dynamic_cast<ScrollView*>(outer)) view->scrollIntoView(pWidget);
        }
        const Vec2 pixel = pWidget.screenRect().center();
        const Widget* hit = raycast(pixel);
        if (Screen::rect().contains(pixel) && hit && hit->isWithin(pWidget)) return pixel;
    }
    // The search goes on when the match is covered or off screen, so another widget of the same
    // name can still be found.
    for (const auto& child : pWidget.childWidgets) {
        if (const std::optional<Vec2> pixel = reachWithin(*child, pName)) return pixel;
    }
    return std::nullopt;
}
