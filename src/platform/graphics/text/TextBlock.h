// A text with its look, for the interface and for labels in the world. It is measured in its owner's units, drawn at
// the screen's real pixel size, and worked out again only when something about it has changed.
#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/text/TextLayout.h"

#include <limits>
#include <string>
#include <string_view>

/// Start is the left, also for a text that reads from the right: a box stands where the layout put it.
enum class TextAlign : uint8_t { Start, Center, End };
enum class TextEffect : uint8_t { None, Shadow, Outline };

struct TextStyle {
    float size = 8;
    /// Above 0: a text that overflows its box shrinks, as far as this size.
    float minSize = 0;
    Color32 color{255, 255, 255, 255};
    TextAlign align = TextAlign::Start;
    bool wrap = true;
    /// Whether colour tags are read.
    bool markup = true;
    TextEffect effect = TextEffect::None;
    Color32 effectColor{0, 0, 0, 255};

    bool operator==(const TextStyle&) const = default;
};

class TextBlock {
public:
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    TextStyle style;

    const std::string& text() const { return source; }
    void setText(std::string_view pText);

    /// Whether its lines with letters of a right-to-left script read from the right whatever they begin with. Without
    /// it, a line takes the direction of its first letter.
    bool readsFromRight() const { return rightToLeft; }
    void setReadsFromRight(bool pRightToLeft);

    /// At the full size, wrapped to this width.
    Vec2 measure(float pMaxWidth = UNBOUNDED);

    struct Picture {
        Texture texture;
        /// Empty pixels on every side of the lines, as room for effects and for letters that reach out.
        int margin = 0;
    };

    /// Where each line begins, counted in the characters that show, tags left out; wrapped as by `measure`.
    std::vector<int> lineStarts(float pMaxWidth = UNBOUNDED);

    /// The lines as they fit the box, in a picture no larger than they need. A text that does not wrap and is too wide
    /// for the box is cut short, and ends in an ellipsis.
    const Picture& picture(Vec2 pBox, float pPixelsPerUnit);
    /// Of the characters from `pBegin` up to `pEnd`, side by side, at the full size; counted as `lineStarts` counts.
    float widthOf(int pBegin, int pEnd);
    /// Where in its box the picture belongs: 0 at the left, 1 at the right.
    float alignment() const;

private:
    void refreshLayout();
    std::vector<TextLayout::Line> linesAt(float pSize, float pMaxWidth) const;
    bool fitsAt(float pSize, Vec2 pBox) const;
    float sizeThatFits(Vec2 pBox) const;
    void paint(Vec2 pBox, float pPixelsPerUnit);

    std::string source;
    bool rightToLeft = false;
    TextLayout layout;
    bool stale = true;
    TextStyle laidOutStyle;

    Vec2 naturalSize{};
    float wrappedWidth = -1;
    Vec2 wrappedSize{};

    Picture painted;
    /// The box and the pixels per unit that `painted` was made for.
    Vec3 paintedFor{};
};
