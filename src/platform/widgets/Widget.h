// A rectangle of the interface, and the owner of those inside it. Later children are drawn over earlier ones. Lengths
// are in the canvas's units, and y points up.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Signal.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Takes points of a widget, counted from its lower left corner, to the screen's pixels.
struct Placement {
    glm::mat2 axes{1};
    Vec2 origin{};

    Vec2 toScreen(Vec2 pPoint) const { return origin + axes * pPoint; }
    Vec2 toLocal(Vec2 pPixel) const { return glm::inverse(axes) * (pPixel - origin); }
    /// The upright rectangle round a widget of this size.
    Rect bounds(Vec2 pSize) const;
};

struct DrawContext {
    Placement placement;
    /// The product of every ancestor's alpha and the widget's own.
    float alpha = 1;
    float pixelsPerUnit = 1;
};

class Widget : public Tracked {
public:
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    std::string name;

    /// Fractions of the parent. Where the two differ, the widget stretches between them and `size` is added.
    Vec2 anchorMin = Anchor::CENTER;
    Vec2 anchorMax = Anchor::CENTER;
    /// The point that `position` places, and that the widget scales and turns about.
    Vec2 pivot = Anchor::CENTER;
    /// From the anchor, or from the place that the parent's flow gives it.
    Vec2 position{};
    /// A side left at 0 is as long as the contents need, up to `maxSize`.
    Vec2 size{};
    Vec2 maxSize{UNBOUNDED, UNBOUNDED};
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Fades the children too.
    float alpha = 1;

    Layout layout;
    /// Its share of the room left in the parent's row or column. In a column that is too low, it gives way.
    float grow = 0;
    /// Placed by its anchors, whatever the parent's flow.
    bool floating = false;

    /// Children are neither seen nor hit outside it.
    bool clips = false;
    /// Takes the pointer even without a handler.
    bool blocksPointer = false;
    /// When false, the pointer passes through it and its children.
    bool interactable = true;

    /// It has become active, or inactive, by itself or with an ancestor.
    Signal<> onEnable, onDisable;
    /// Once a frame while it is active, with the frame time.
    Signal<float> onUpdate;
    /// Only with a mouse.
    Signal<> onEnter, onExit;
    /// These go to the nearest widget at or above the one under the pointer that handles them. A press that turns
    /// into a drag is no click.
    Signal<> onDown, onUp, onClick, onRightClick, onDragEnd;
    /// The pointer's travel in this frame, in units.
    Signal<Vec2> onDrag;
    Signal<float> onWheel;

    template <class T = Widget, class... Args>
    T& add(Args&&... pArguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(pArguments)...)));
    }
    /// Takes it and its children out of play at once. Safe from within its own handlers.
    void destroy();
    void destroyChildren();
    void moveTo(Widget& pParent);
    void bringToFront();

    Widget* parent() const { return parentWidget; }
    Widget& root();
    const std::vector<std::unique_ptr<Widget>>& children() const { return childWidgets; }
    bool isWithin(const Widget& pAncestor) const;
    /// The first descendant of that name, active or not.
    Widget* find(std::string_view pName);

    /// An inactive widget is not drawn, hit, stepped or given room.
    void setActive(bool pActive);
    bool isActive() const { return active; }
    bool isActiveInTree() const;

    /// Pins this point of the widget to the same point of its parent.
    void pin(Vec2 pAnchor, Vec2 pOffset = {});
    /// Covers the parent but for a margin.
    void fill(Insets pMargin = {});

    /// Where the last layout put it within its parent, before scale and rotation.
    const Rect& frame() const { return laidOutFrame; }
    Placement placement() const;
    Rect screenRect() const { return placement().bounds(laidOutFrame.size()); }
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }

    /// The size that it asks for when it may be at most this wide.
    Vec2 measure(float pMaxWidth = UNBOUNDED);

protected:
    virtual Vec2 measureContents(float pMaxWidth);
    virtual void arrangeChildren();
    virtual void update(float /*pElapsed*/) {}
    virtual void draw(const DrawContext& /*pContext*/) {}

    /// Gives it its place, and so on down the tree.
    void arrange(const Rect& pFrame);

private:
    friend class Canvas;
    friend class FlowLayout;

    Widget& adopt(std::unique_ptr<Widget> pChild);
    std::unique_ptr<Widget> leaveParent();
    void announce(bool pEnabled);
    void markTreeDestroyed();
    void arrangeByAnchors(Vec2 pParentSize);
    Placement placementWithin(const Placement& pParent) const;

    Widget* parentWidget = nullptr;
    std::vector<std::unique_ptr<Widget>> childWidgets;
    Rect laidOutFrame;
    bool active = true;
    bool hovered = false;
    bool pressed = false;
};
