/*
 * Keeps the widget tree: who owns whom, which widgets are active, and where each lands on the
 * screen. A parent owns its children, and moving or destroying one goes through leaveParent(),
 * which hands that ownership over.
 */
#include "platform/widgets/Widget.h"

#include <utility>

Rect Placement::bounds(Vec2 pSize) const {
    Vec2 low = origin;
    Vec2 high = origin;
    // All corners count, as rotation can make any of them the outermost.
    for (const Vec2 corner : {Vec2{pSize.x, 0}, pSize, Vec2{0, pSize.y}}) {
        low = glm::min(low, toScreen(corner));
        high = glm::max(high, toScreen(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Widget& Widget::adopt(std::unique_ptr<Widget> pChild) {
    pChild->parentWidget = this;
    return *childWidgets.emplace_back(std::move(pChild));
}

std::unique_ptr<Widget> Widget::leaveParent() {
    // Needs a parent, so the root can be neither moved nor destroyed this way.
    auto& siblings = std::exchange(parentWidget, nullptr)->childWidgets;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& pOne) { return pOne.get() == this; });
    std::unique_ptr<Widget> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Widget::destroy() {
    // Handlers of onDisable run while it is still in the tree. One of them may destroy it, hence
    // the check that follows.
    setActive(false);
    if (isDestroyed()) return;
    markTreeDestroyed();
    destroyLater(leaveParent());
}

void Widget::markTreeDestroyed() {
    markDestroyed();
    for (const auto& child : childWidgets) child->markTreeDestroyed();
}

void Widget::destroyChildren() {
    while (!isDestroyed() && !childWidgets.empty()) childWidgets.back()->destroy();
}

void Widget::moveTo(Widget& pParent) {
    // Joins as the last child and so in front. The new parent must not lie within this widget.
    pParent.adopt(leaveParent());
}

void Widget::bringToFront() {
    moveTo(*parentWidget);
}

Widget& Widget::root() {
    return parentWidget ? parentWidget->root() : *this;
}

bool Widget::isWithin(const Widget& pAncestor) const {
    return this == &pAncestor || (parentWidget && parentWidget->isWithin(pAncestor));
}

Widget* Widget::find(std::string_view pName) {
    for (const auto& child : childWidgets) {
        if (child->name == pName) return child.get();
        if (Widget* found = child->find(pName)) return found;
    }
    return nullptr;
}

void Widget::setActive(bool pActive) {
    if (active == pActive) return;
    active = pActive;
    // Under an inactive ancestor nothing changes in effect, so nothing is announced.
    if (!parentWidget || parentWidget->isActiveInTree()) announce(pActive);
}

bool Widget::isActiveInTree() const {
    return active && (!parentWidget || parentWidget->isActiveInTree());
}

void Widget::announce(bool pEnabled) {
    pEnabled ? onEnable() : onDisable();
    // By index: handlers often rebuild what is inside.
    for (size_t i = 0; i < childWidgets.size(); ++i) {
        if (childWidgets[i]->active) childWidgets[i]->announce(pEnabled);
    }
}

void Widget::pin(Vec2 pAnchor, Vec2 pOffset) {
    anchorMin = anchorMax = pivot = pAnchor;
    position = pOffset;
    floating = true;
}

void Widget::fill(Insets pMargin) {
    anchorMin = Anchor::BOTTOM_LEFT;
    anchorMax = Anchor::TOP_RIGHT;
    size = -pMargin.total();
    // Makes up for the pivot: margins of 5 left and 15 right give size -20 and, with pivot 0.5,
    // position -5. arrangeByAnchors() adds half of the 20 left over, and the widget starts at 5.
    position = Vec2{pMargin.left, pMargin.bottom} + size * pivot;
    floating = true;
}

Placement Widget::placement() const {
    return placementWithin(parentWidget ? parentWidget->placement() : Placement{});
}

Placement Widget::placementWithin(const Placement& pParent) const {
    const float cosine = rotation == 0 ? 1 : std::cos(glm::radians(rotation));
    const float sine = rotation == 0 ? 0 : std::sin(glm::radians(rotation));
    const glm::mat2 own{Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y};
    // Scaling and turning leave this point where it is: at twice the size, a widget 100 wide with
    // its pivot in the middle starts 50 further left.
    const Vec2 center = pivot * laidOutFrame.size();
    // Starting on a whole pixel keeps pictures and letters crisp.
    return {pParent.axes * own, glm::round(pParent.toScreen(laidOutFrame.position() + center - own * center))};
}
