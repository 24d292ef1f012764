// A widget that shows a sprite. One with a border is a frame: its corners and edges keep their size.
#pragma once

#include "platform/graphics/Renderer.h"
#include "platform/widgets/Widget.h"

struct Sprite;

enum class ImageFit : uint8_t {
    Stretch,
    /// Like `Stretch`, but the middle and the edges repeat.
    Tile,
    /// Centred, as large as fits, in whole screen pixels where that is possible.
    Contain,
    /// Centred, and cropped on one axis to leave nothing bare.
    Cover,
};

class ImageView : public Widget {
public:
    explicit ImageView(const Sprite* pSprite = nullptr, ImageFit pFit = ImageFit::Stretch)
        : sprite(pSprite), fit(pFit) {}

    /// With none, nothing is drawn.
    const Sprite* sprite;
    ImageFit fit;
    Color color = Color::WHITE;
    /// From 0 to 1: how far the picture is washed toward white.
    float glow = 0;

protected:
    Vec2 measureContents(float pMaxWidth) override;
    void draw(const DrawContext& pContext) override;

private:
    void drawSliced(const DrawContext& pContext) const;
    void drawPiece(const DrawContext& pContext, const Rect& pRect, const Rect& pTexels) const;
};

/// A plain rectangle of one colour.
class ColorView : public Widget {
public:
    explicit ColorView(Color pColor) : color(pColor) {}

    Color color;

protected:
    void draw(const DrawContext& pContext) override;
};

/// The quad that shows these texels in this part of the widget that is being drawn.
Quad placeQuad(const DrawContext& pContext, const Rect& pRect, const Rect& pTexels, Color pColor);
