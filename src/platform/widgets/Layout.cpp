/*
 * Measures widgets and gives them their frames. Sizes come up the tree through measure(), which
 * asks measureContents() where a side is not fixed; frames go down it through arrange() and
 * arrangeChildren(). Both directions use FlowLayout for children in a flow, so a parent measures
 * by the same rules by which it places. Floating children, and those of a Free parent, go by their
 * anchors instead.
 */
#include "platform/widgets/Layout.h"

#include "platform/widgets/Widget.h"

/// One pass over the children of a row, column or grid: to measure them, or to place them too.
class FlowLayout {
public:
    /// `pRoom` is the parent's size. When only measuring, its height is not read.
    FlowLayout(Widget& pParent, Vec2 pRoom, bool pPlacing)
        : layout(pParent.layout), children(pParent.childWidgets), room(glm::max(pRoom - layout.padding.total(), 0.0f)),
          placing(pPlacing) {}

    /// Gives the size that the children take up, padding included.
    Vec2 run() {
        switch (layout.flow) {
        case Flow::Row: return row() + layout.padding.total();
        case Flow::Column: return column() + layout.padding.total();
        case Flow::Grid: return grid() + layout.padding.total();
        case Flow::Free: break;
        }
        // A Free parent asks for no room, not even for its padding.
        return {};
    }

private:
    // The others take neither room nor spacing.
    static bool flows(const Widget& pChild) { return pChild.active && !pChild.floating; }

    template <class Visitor>
    void forEach(size_t pBegin, size_t pEnd, Visitor pVisit) const {
        for (size_t i = pBegin; i < pEnd; ++i) {
            if (flows(*children[i])) pVisit(*children[i]);
        }
    }

    /// `pCorner` is the child's upper left corner, counted rightward and downward from that of the room.
    void place(Widget& pChild, Vec2 pCorner, Vec2 pSize) const {
        // Turns the downward count into y pointing up: with padding 5 below, a room 100 high and a
        // child 20 high placed 10 down, y is 5 + 100 - 10 - 20 = 75. The child's own position is
        // added after rounding and shifts no sibling.
        const Vec2 corner{layout.padding.left + pCorner.x, layout.padding.bottom + room.y - pCorner.y - pSize.y};
        const Vec2 at = glm::floor(corner) + pChild.position;
        pChild.arrange({at.x, at.y, pSize.x, pSize.y});
    }

    Vec2 row() const {
        // Starts one spacing short, as each child adds one: widths 30 and 50 with spacing 10 give
        // -10 + 40 + 60 = 90. With no children it stays negative, hence the limit to 0 on return.
        float taken = -layout.spacing;
        float shares = 0;
        forEach(0, children.size(), [&](Widget& pChild) {
            taken += layout.spacing + (pChild.grow > 0 ? 0 : pChild.measure(room.x).x);
            shares += pChild.grow;
        });

        const float spare = std::max(room.x - taken, 0.0f);
        // Growing children use up the spare room, so justify counts only when there are none.
        float x = placing && shares == 0 ? spare * layout.justify : 0;
        Vec2 extent{-layout.spacing, 0};
        forEach(0, children.size(), [&](Widget& pChild) {
            // Rounded down so that the shares never exceed the spare room: 100 split 1 to 2 gives
            // 33 and 66.
            const float width = pChild.grow > 0 ? std::floor(spare * pChild.grow / shares) : room.x;
            Vec2 size = pChild.measure(width);
            extent = {extent.x + layout.spacing + size.x, std::max(extent.y, size.y)};
            if (!placing) return;
            if (pChild.grow > 0) size.x = width;
            place(pChild, {x, (room.y - size.y) * layout.align}, size);
            x += size.x + layout.spacing;
        });
        return glm::max(extent, 0.0f);
    }

    Vec2 column() const {
        Vec2 extent{0, -layout.spacing};
        float shares = 0;
        forEach(0, children.size(), [&](Widget& pChild) {
            const Vec2 size = pChild.measure(room.x);
            extent = {std::max(extent.x, size.x), extent.y + layout.spacing + size.y};
            shares += pChild.grow;
        });
        if (!placing) return glm::max(extent, 0.0f);

        // May be negative, unlike in a row. Growing children then shrink: in a room 100 high with
        // contents of 130, a single growing child of 65 goes down to 35.
        const float spare = room.y - extent.y;
        float y = shares == 0 ? spare * layout.justify : 0;
        forEach(0, children.size(), [&](Widget& pChild) {
            Vec2 size = pChild.measure(room.x);
            if (pChild.size.x == 0) size.x = std::min(room.x, pChild.maxSize.x);
            if (pChild.grow > 0) size.y = std::max(std::floor(size.y + spare * pChild.grow / shares), 0.0f);
            place(pChild, {(room.x - size.x) * layout.align, y}, size);
            y += size.y + layout.spacing;
        });
        return extent;
    }

    Vec2 grid() const {
        Vec2 extent{0, -layout.spacing};
        for (size_t begin = 0, end = 0; begin < children.size(); begin = end) {
            // Moves end on to the first child of the next line, so begin to end is the line just
            // measured.
            const Vec2 line = fillLine(end);
            const float top = extent.y + layout.spacing;
            extent = {std::max(extent.x, line.x), top + line.y};
            if (!placing) continue;
            float x = (room.x - line.x) * layout.justify;
            forEach(begin, end, [&](Widget& pChild) {
                const Vec2 size = pChild.measure(room.x);
                place(pChild, {x, top + (line.y - size.y) * layout.align}, size);
                x += size.x + layout.spacing;
            });
        }
        return glm::max(extent, 0.0f);
    }

    /// Moves `pNext` past the children that fit on one line of a grid, and gives that line's size.
    Vec2 fillLine(size_t& pNext) const {
        Vec2 line{-layout.spacing, 0};
        for (; pNext < children.size(); ++pNext) {
            if (!flows(*children[pNext])) continue;
            const Vec2 size = children[pNext]->measure(room.x);
            const float width = line.x + layout.spacing + size.x;
            // The first child is taken even when it is too wide, or the grid would never get past
            // it. In a room of 100 with spacing 10, children 40 wide stand two to a line, as a
            // third would need 140.
            if (line.x > 0 && width > room.x) break;
            line = {width, std::max(line.y, size.y)};
        }
        return line;
    }

    const Layout& layout;
    const std::vector<std::unique_ptr<Widget>>& children;
    const Vec2 room;
    const bool placing;
};

Vec2 Widget::measure(float pMaxWidth) {
    if (size.x > 0 && size.y > 0) return size;
    // A fixed width also limits the contents, so that a text wraps to it and its height comes out
    // right.
    const float widthLimit = size.x > 0 ? size.x : std::min(pMaxWidth, maxSize.x);
    const Vec2 wanted = glm::min(glm::ceil(measureContents(widthLimit)), Vec2{widthLimit, maxSize.y});
    return {size.x > 0 ? size.x : wanted.x, size.y > 0 ? size.y : wanted.y};
}

Vec2 Widget::measureContents(float pMaxWidth) {
    return FlowLayout(*this, {pMaxWidth, 0}, false).run();
}

void Widget::arrange(const Rect& pFrame) {
    // Stored first, because arrangeChildren() and its overrides read it through frame().
    laidOutFrame = pFrame;
    arrangeChildren();
}

void Widget::arrangeChildren() {
    FlowLayout(*this, laidOutFrame.size(), true).run();
    for (const auto& child : childWidgets) {
        if (child->active && (child->floating || layout.flow == Flow::Free))
            child->arrangeByAnchors(laidOutFrame.size());
    }
}

void Widget::arrangeByAnchors(Vec2 pParentSize) {
    const Vec2 span = (anchorMax - anchorMin) * pParentSize;
    const glm::bvec2 stretches = glm::notEqual(anchorMin, anchorMax);
    // On a stretched axis size is added to the span, so a negative one leaves a margin: 200 with a
    // size of -10 gives 190. On the other axes the measured size replaces this.
    Vec2 extent = glm::max(span + size, 0.0f);
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes the float infinity for a narrowing.
    if (!glm::all(stretches)) extent = glm::mix(measure(stretches.x ? extent.x : UNBOUNDED), extent, stretches);
    // The pivot shares out what the widget leaves of its span. Anchored at the middle of 200, a
    // width of 50 with pivot 0.5 starts at 100 - 25 = 75.
    const Vec2 corner = anchorMin * pParentSize + (span - extent) * pivot + position;
    arrange({corner.x, corner.y, extent.x, extent.y});
}
