/*
 * Slides a row or column behind a clipping window. Drags and glides only change scrolled, which
 * may overshoot; arrangeChildren() brings it back into range and moves the content.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/core/Time.h"

namespace {

/// A glide loses all but 1/e of its speed in the inverse of this many seconds.
constexpr float FRICTION = 7;
constexpr float RESTING_SPEED = 2;
constexpr float WHEEL_NOTCH = 48;
/// How much of each frame's drag goes into the speed at which it is let go.
constexpr float DRAG_SMOOTHING = 0.4f;

} // namespace

ScrollView::ScrollView(Axis pAxis) : content(add()), axis(static_cast<int>(pAxis)) {
    clips = true;
    content.layout.flow = pAxis == Axis::Horizontal ? Flow::Row : Flow::Column;
    content.pin(Anchor::TOP_LEFT);
    onDrag += [this](Vec2 pTravel) { drag(pTravel); };
    onDragEnd += [this] { held = false; };
    onWheel += [this](float pNotches) { glideBy(-pNotches * WHEEL_NOTCH); };
}

float ScrollView::range() const {
    return std::max(content.frame().size()[axis] - frame().size()[axis], 0.0f);
}

void ScrollView::scrollTo(float pOffset) {
    scrolled = pOffset;
    velocity = 0;
}

void ScrollView::glideBy(float pDistance) {
    // Speed that decays at this rate covers speed / FRICTION in all, so 48 units need 336 more.
    // Several notches add up.
    velocity += pDistance * FRICTION;
}

void ScrollView::scrollIntoView(const Widget& pDescendant) {
    const Rect onScreen = pDescendant.screenRect();
    const float low = placement().toLocal(onScreen.position())[axis];
    const float high = placement().toLocal(onScreen.position() + onScreen.size())[axis];
    const float overhang = low < 0 ? low : std::max(high - frame().size()[axis], 0.0f);
    // Scrolling down raises the content while y points up, so the sign differs by axis: 30 units
    // below a vertical view add 30.
    scrollTo(scrolled + (axis == 0 ? overhang : -overhang));
    arrangeChildren();
}

void ScrollView::drag(Vec2 pTravel) {
    const float distance = axis == 0 ? -pTravel.x : pTravel.y;
    held = true;
    scrolled += distance;
    if (Time::deltaTime > 0) velocity = glm::mix(velocity, distance / Time::deltaTime, DRAG_SMOOTHING);
}

void ScrollView::update(float pElapsed) {
    if (held || velocity == 0) return;
    const float slower = velocity * std::exp(-FRICTION * pElapsed);
    // The exact distance covered during the slowdown, so the glide does not depend on the frame
    // rate.
    scrolled += (velocity - slower) / FRICTION;
    const bool atEnd = scrolled <= 0 || scrolled >= range();
    velocity = atEnd || std::abs(slower) < RESTING_SPEED ? 0 : slower;
}

void ScrollView::arrangeChildren() {
    const Vec2 view = frame().size();
    content.size = view;
    content.size[axis] = 0;
    // At least as long as the view, so the upper limit in the clamp below is never negative.
    content.size[axis] = std::max(content.measure()[axis], view[axis]);
    scrolled = std::clamp(scrolled, 0.0f, content.size[axis] - view[axis]);
    content.position[axis] = axis == 0 ? -scrolled : scrolled;
    Widget::arrangeChildren();
    // Back to the size of its contents, for the next measure.
    content.size = {};
}
