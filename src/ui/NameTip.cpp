/*
 * Shows one message at a time, driven wholly by the timeout and the alpha: show sets the time and
 * the pop, and update then fades in, waits and fades out.
 */
#include "ui/NameTip.h"

#include "ui/pieces/Theme.h"

namespace {

constexpr float POP_SCALE = 1.5f;
// Per second.
constexpr float SHRINK_RATE = 3;
constexpr float FADE_IN_RATE = 3;
constexpr float FADE_OUT_RATE = 2;

} // namespace

NameTip::NameTip() : ImageView(Theme::sprite("tip")), label(add<LocalizedText>("", Theme::CENTERED)) {
    layout = {.flow = Flow::Column, .padding = Insets::sides(9, 6)};
    maxSize.x = Theme::WINDOW_WIDTH;
    alpha = 0;
}

void NameTip::show(std::string_view pMarkup, float pSeconds) {
    label.setText(pMarkup);
    timeout = pSeconds;
    scale = Vec2(POP_SCALE);
}

void NameTip::update(float pElapsed) {
    // From 1.5 at 3 a second, the pop is over after about 0.17 seconds.
    scale = glm::max(scale - SHRINK_RATE * pElapsed, 1.0f);
    if (timeout <= 0)
        alpha = clamp01(alpha - FADE_OUT_RATE * pElapsed);
    else if (alpha < 1)
        alpha = clamp01(alpha + FADE_IN_RATE * pElapsed);
    else
        timeout -= pElapsed;
}
