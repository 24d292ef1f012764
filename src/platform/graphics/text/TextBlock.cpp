#include "platform/graphics/text/TextBlock.h"

#include <optional>

namespace {

constexpr float SHRINK_STEP = 0.25f;
/// In units: a text this much wider or higher than its box still fits it.
constexpr float SLACK = 0.5f;
/// In ems.
constexpr float MARGIN = 0.4f;
constexpr float EFFECT_REACH = 0.08f;
/// What any graphics card can hold. A text that is longer still is cut off.
constexpr int MAX_PICTURE_SIDE = 8192;

Vec2 extentOf(const std::vector<TextLayout::Line>& pLines) {
    Vec2 extent{0, countOf(pLines) * TextLayout::LINE_HEIGHT};
    for (const TextLayout::Line& line : pLines) extent.x = std::max(extent.x, line.width);
    return extent;
}

/// Paints the shapes of `pMask` in one colour over what is there.
void stamp(Image& pTarget, const Image& pMask, Vec2i pAt, Color32 pColor) {
    for (int y = 0; y < pMask.height; ++y) {
        for (int x = 0; x < pMask.width; ++x) {
            const int cover = pMask.at(x, y).a * pColor.a / 255;
            if (cover == 0 || !pTarget.contains(pAt.x + x, pAt.y + y)) continue;
            Color32& pixel = pTarget.at(pAt.x + x, pAt.y + y);
            const int showing = pixel.a * (255 - cover) / 255;
            const auto mix = [&](int pOver, int pUnder) {
                return static_cast<uint8_t>((pOver * cover + pUnder * showing) / (cover + showing));
            };
            pixel = {mix(pColor.r, pixel.r), mix(pColor.g, pixel.g), mix(pColor.b, pixel.b),
                     static_cast<uint8_t>(cover + showing)};
        }
    }
}

struct PlacedRun {
    Image mask;
    Vec2i at{};
    Color32 color;
};

void stampEffect(Image& pTarget, const PlacedRun& pRun, const TextStyle& pStyle, int pReach) {
    if (pStyle.effect == TextEffect::Shadow) stamp(pTarget, pRun.mask, pRun.at + Vec2i{0, -pReach}, pStyle.effectColor);
    if (pStyle.effect != TextEffect::Outline) return;
    // One row further below than above, which lifts the letters off the ground.
    for (int y = -pReach - 1; y <= pReach; ++y) {
        for (const int x : {-pReach, 0, pReach}) stamp(pTarget, pRun.mask, pRun.at + Vec2i{x, y}, pStyle.effectColor);
    }
}

} // namespace

void TextBlock::setText(std::string_view pText) {
    if (source == pText) return;
    source = pText;
    stale = true;
}

void TextBlock::setReadsFromRight(bool pRightToLeft) {
    if (rightToLeft == pRightToLeft) return;
    rightToLeft = pRightToLeft;
    stale = true;
}

void TextBlock::refreshLayout() {
    if (!stale && style == laidOutStyle) return;
    stale = false;
    laidOutStyle = style;
    layout = TextLayout(Markup::parse(style.markup ? source : Markup::literal(source), style.color), rightToLeft);
    naturalSize = extentOf(layout.breakLines(UNBOUNDED)) * style.size;
    wrappedWidth = -1;
    paintedFor = {};
}

Vec2 TextBlock::measure(float pMaxWidth) {
    refreshLayout();
    if (!style.wrap || naturalSize.x <= pMaxWidth) return naturalSize;
    if (wrappedWidth != pMaxWidth) {
        wrappedWidth = pMaxWidth;
        wrappedSize = extentOf(linesAt(style.size, pMaxWidth)) * style.size;
    }
    return wrappedSize;
}

std::vector<int> TextBlock::lineStarts(float pMaxWidth) {
    refreshLayout();
    std::vector<int> starts;
    for (const TextLayout::Line& line : linesAt(style.size, pMaxWidth)) starts.push_back(line.begin);
    return starts;
}

float TextBlock::widthOf(int pBegin, int pEnd) {
    refreshLayout();
    return layout.widthOf(pBegin, pEnd) * style.size;
}

float TextBlock::alignment() const {
    if (style.align == TextAlign::Center) return 0.5f;
    return style.align == TextAlign::End ? 1 : 0;
}

const TextBlock::Picture& TextBlock::picture(Vec2 pBox, float pPixelsPerUnit) {
    refreshLayout();
    if (paintedFor != Vec3(pBox, pPixelsPerUnit)) {
        paintedFor = Vec3(pBox, pPixelsPerUnit);
        paint(pBox, pPixelsPerUnit);
    }
    return painted;
}

std::vector<TextLayout::Line> TextBlock::linesAt(float pSize, float pMaxWidth) const {
    return layout.breakLines(style.wrap ? pMaxWidth / pSize : UNBOUNDED);
}

bool TextBlock::fitsAt(float pSize, Vec2 pBox) const {
    const Vec2 extent = extentOf(linesAt(pSize, pBox.x)) * pSize;
    return std::max(extent.x, layout.widestWord() * pSize) <= pBox.x + SLACK && extent.y <= pBox.y + SLACK;
}

float TextBlock::sizeThatFits(Vec2 pBox) const {
    if (style.minSize <= 0) return style.size;
    float size = style.size;
    for (; size > style.minSize; size -= SHRINK_STEP) {
        if (fitsAt(size, pBox)) return size;
    }
    // A line that no size lets fit, as a long name, is better cut short at the full size than tiny.
    if (!style.wrap && !fitsAt(size, pBox)) return style.size;
    return size;
}

void TextBlock::paint(Vec2 pBox, float pPixelsPerUnit) {
    const float size = sizeThatFits(pBox);
    std::optional<TextLayout> cut;
    if (!style.wrap && naturalSize.x / style.size * size > pBox.x + SLACK) cut = layout.cutTo(pBox.x / size);
    const TextLayout& shown = cut ? *cut : layout;
    const std::vector<TextLayout::Line> lines = shown.breakLines(style.wrap ? pBox.x / size : UNBOUNDED);
    const float em = size * pPixelsPerUnit;
    const int pixelSize = std::max(1, static_cast<int>(em + 0.01f));
    const int margin = static_cast<int>(std::ceil(em * MARGIN));
    const Vec2i extent = glm::min(Vec2i(glm::ceil(extentOf(lines) * em)), MAX_PICTURE_SIDE - 2 * margin);

    std::vector<PlacedRun> placed;
    for (int row = 0; row < countOf(lines); ++row) {
        const int baseline =
            extent.y - static_cast<int>(std::round((row * TextLayout::LINE_HEIGHT + TextLayout::BASELINE) * em));
        const size_t first = placed.size();
        // Each run starts where the one before it ends as measured, not where its picture ends: a picture is whole
        // pixels wide and reaches as far as its last letter's ink, so runs placed picture by picture open the gap
        // after a name and close the one before it.
        float pen = 0;
        for (const TextLayout::ColoredRun& run : shown.runsOf(lines[row])) {
            Fonts::Rendering rendering = Fonts::render(run, pixelSize);
            const int left = static_cast<int>(std::round(pen));
            placed.push_back(
                {std::move(rendering.image), Vec2i{left, baseline - rendering.descent} + margin, run.color});
            pen += Fonts::measure(run) * em;
        }
        for (size_t i = first; i < placed.size(); ++i)
            placed[i].at.x += static_cast<int>((static_cast<float>(extent.x) - pen) * alignment());
    }

    Image image(extent.x + 2 * margin, extent.y + 2 * margin);
    const int reach = std::max(1, static_cast<int>(std::round(em * EFFECT_REACH)));
    for (const PlacedRun& run : placed) stampEffect(image, run, style, reach);
    for (const PlacedRun& run : placed) stamp(image, run.mask, run.at, run.color);

    painted.margin = margin;
    painted.texture.image = std::move(image);
    painted.texture.smooth = true;
    painted.texture.apply();
}
