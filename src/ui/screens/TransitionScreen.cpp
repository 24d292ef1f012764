/*
 * Fades in, runs the action behind the opaque picture and fades out again, all driven by update.
 */
#include "ui/screens/TransitionScreen.h"

#include "platform/core/Time.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"

#include <utility>

namespace {

constexpr float FIRST_HOLD_SECONDS = 0.3f;
constexpr float FADE_PER_FRAME = 2 * Time::FIXED_STEP;

} // namespace

TransitionScreen::TransitionScreen() {
    setActive(false);
}

// Leaves alpha and modeIn alone, so it suits a screen that has not yet run a transition.
void TransitionScreen::takeOverFrom(const LoadingScreen& pOther) {
    copyLookOf(pOther);
    bar.setValue(1);
    bar.caption.setText("100 %");
    outTimer = FIRST_HOLD_SECONDS;
    setActive(true);
}

void TransitionScreen::startTransition(std::function<void()> pAction) {
    action = std::move(pAction);
    progressGroup.setActive(false);
    setupTip();
    alpha = 0;
    modeIn = true;
    setActive(true);
}

void TransitionScreen::update(float pElapsed) {
    // Runs one update after alpha reaches 1, so the full picture can be drawn before the long
    // frame.
    if (modeIn && alpha >= 1)
        startAction();
    else if (modeIn)
        alpha = clamp01(alpha + FADE_PER_FRAME);
    else if (outTimer > 0)
        outTimer -= pElapsed;
    else if (alpha > 0)
        alpha = clamp01(alpha - FADE_PER_FRAME);
    else
        setActive(false);
}

void TransitionScreen::startAction() {
    ScrollWindow::hideAllEvent(false);
    modeIn = false;
    // Emptied before the call, so the action may itself start another transition.
    std::exchange(action, nullptr)();
}
