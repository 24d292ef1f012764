// A widget that shows a text. With no size of its own it is as large as the text needs.
#pragma once

#include "platform/graphics/text/TextBlock.h"
#include "platform/widgets/Widget.h"

class Label : public Widget {
public:
    explicit Label(const TextStyle& pStyle = {}, std::string_view pText = {});

    const std::string& text() const { return block.text(); }
    /// Costs nothing when the text is the same, so it may be set in every frame.
    void setText(std::string_view pText) { block.setText(pText); }
    TextStyle& style() { return block.style; }
    bool readsFromRight() const { return block.readsFromRight(); }
    void setReadsFromRight(bool pRightToLeft) { block.setReadsFromRight(pRightToLeft); }
    /// What it draws into the box that it has now, at this resolution.
    const TextBlock::Picture& picture(float pPixelsPerUnit) { return block.picture(frame().size(), pPixelsPerUnit); }

    /// Where the lines stand in a box that is too high: 0 at the top, 1 at the bottom.
    float verticalAlign = 0.5f;

protected:
    Vec2 measureContents(float pMaxWidth) override { return block.measure(pMaxWidth); }
    void draw(const DrawContext& pContext) override;

private:
    TextBlock block;
};
