#include "platform/widgets/Button.h"

namespace {

constexpr float HOVER_GLOW = 0.18f;
constexpr Color PRESSED_TINT{0.8f, 0.8f, 0.8f};
constexpr float DISABLED_ALPHA = 0.45f;

} // namespace

void Button::setEnabled(bool pEnabled) {
    interactable = pEnabled;
    alpha = pEnabled ? 1 : DISABLED_ALPHA;
}

void Button::draw(const DrawContext& pContext) {
    const Color resting = color;
    if (isPressed()) color = color * PRESSED_TINT;
    glow = isHovered() && !isPressed() ? HOVER_GLOW : 0;
    ImageView::draw(pContext);
    color = resting;
}
