/*
 * Animates widgets by writing their scale, either through a short tween back to full size or frame
 * by frame for the pulse. Both ways work on the same scale, so while a swell of the pulse runs, it
 * sets the size anew on every update. The functions that add feedback or a pulse attach handlers
 * to the widget, so call each once per widget.
 */
#include "ui/pieces/ButtonAnimation.h"

#include "platform/scene/Routine.h"
#include "platform/scene/Tween.h"
#include "platform/widgets/Widget.h"
#include "render/sound/Sfx.h"
#include "world/Toolbox.h"

#include <memory>

namespace {

constexpr float SQUASHED = 0.9f;
constexpr float SWOLLEN = 1.1f;
constexpr float SPRING_SECONDS = 0.1f;
constexpr float PULSE_SECONDS = 0.3f;
constexpr float PULSE_DELAY = 5;
/// The squash holds for a moment, so that it is seen even on a quick tap.
constexpr float SQUASH_HOLD_SECONDS = 0.01f;

// Both "back" eases overshoot: `InBack` first moves a little away from the target, and `InOutBack`
// also runs slightly past it before settling.
void springBack(Widget& pWidget, Ease pEase) {
    Tween::to(pWidget, pWidget.scale, Vec2(1), {.duration = SPRING_SECONDS, .ease = pEase});
}

} // namespace

void ButtonAnimation::clickAnimation(Widget& pWidget) {
    if (!pWidget.isActiveInTree()) return;
    pWidget.scale = Vec2(SQUASHED);
    Routine::after(pWidget, SQUASH_HOLD_SECONDS, [&pWidget] { springBack(pWidget, Ease::InOutBack); });
}

void ButtonAnimation::pop(Widget& pWidget) {
    if (!pWidget.isActiveInTree()) return;
    pWidget.scale = Vec2(SWOLLEN);
    springBack(pWidget, Ease::InBack);
}

void ButtonAnimation::addClickFeedback(Widget& pWidget) {
    pWidget.onClick += [&pWidget] {
        clickAnimation(pWidget);
        Sfx::play("click");
    };
}

void ButtonAnimation::addPulse(Widget& pWidget, bool pRandomDelay) {
    const auto nextDelay = [=] { return pRandomDelay ? Toolbox::cosmeticRandom.range(1.0f, 10.0f) : PULSE_DELAY; };
    // Seconds into the swell; below 0 while it waits.
    const auto time = std::make_shared<float>(-nextDelay());
    // Shown again, it starts over from its wait.
    pWidget.onEnable += [&pWidget, time, nextDelay] {
        // A spring still under way would go on changing the scale that the next line resets.
        Tween::killAll(pWidget);
        pWidget.scale = Vec2(1);
        *time = -nextDelay();
    };
    pWidget.onUpdate += [&pWidget, time, nextDelay](float pElapsed) {
        *time += pElapsed;
        // The scale is left alone during the wait, which leaves clicks and pops free to animate
        // it.
        if (*time < 0) return;
        // Rises from 0 to 1 and falls back over two pulse lengths: 0 at 0 s, 0.5 at 0.15 s, 1 at
        // 0.3 s and 0 again at 0.6 s.
        const float swell = 1 - std::abs(*time / PULSE_SECONDS - 1);
        pWidget.scale = Vec2(glm::mix(1.0f, SWOLLEN, ease(Ease::InOutBack, swell)));
        if (*time >= 2 * PULSE_SECONDS) *time = -nextDelay();
    };
}
