/*
 * Tints and lights the picture for a single draw, then puts its colour back, so that the pressed
 * tint does not build up from frame to frame.
 */
#include "platform/widgets/Button.h"

namespace {

constexpr float HOVER_GLOW = 0.18f;
constexpr Color PRESSED_TINT{0.8f, 0.8f, 0.8f};

} // namespace

void Button::draw(const DrawContext& pContext) {
    const Color resting = color;
    if (isPressed()) color = color * PRESSED_TINT;
    glow = isHovered() && !isPressed() ? HOVER_GLOW : 0;
    ImageView::draw(pContext);
    color = resting;
}
