// A window onto contents that are longer than it. They follow a drag or the wheel, and glide on when let go.
#pragma once

#include "platform/widgets/Widget.h"

enum class Axis : uint8_t { Horizontal, Vertical };

class ScrollView : public Widget {
public:
    explicit ScrollView(Axis pAxis);

    /// What scrolls: a row or a column.
    Widget& content;

    /// How far it is scrolled from the left or the top, and how far it can be.
    float offset() const { return scrolled; }
    float range() const;
    /// From 0 to 1; 0 when everything fits.
    float progress() const { return range() > 0 ? scrolled / range() : 0; }

    /// Also stops a glide.
    void scrollTo(float pOffset);
    /// Starts a glide that comes to rest this much further on.
    void glideBy(float pDistance);
    void scrollIntoView(const Widget& pDescendant);

protected:
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes the float infinity for a narrowing.
    Vec2 measureContents(float pMaxWidth) override { return content.measure(axis == 0 ? UNBOUNDED : pMaxWidth); }
    void arrangeChildren() override;
    void update(float pElapsed) override;

private:
    void drag(Vec2 pTravel);

    /// The index into a vector.
    const int axis;
    float scrolled = 0;
    float velocity = 0;
    bool held = false;
};
