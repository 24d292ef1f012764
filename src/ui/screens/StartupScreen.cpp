#include "ui/screens/StartupScreen.h"

#include "persistence/Analytics.h"
#include "platform/input/Input.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Tween.h"
#include "ui/pieces/Pieces.h"
#include "world/Config.h"
#include "world/Toolbox.h"

#include <cmath>
#include <utility>

namespace {

constexpr int SENTENCES = 21;

/// The last tenth is the making of the world, in one frame.
constexpr float READY_PROGRESS = 0.9f;
constexpr float BAR_RATE = 2;
constexpr float BOB_HEIGHT = 7;
constexpr float BOB_SECONDS = 3;

} // namespace

StartupScreen::StartupScreen(std::function<void(const LoadingScreen&)> pOnDone)
    : onDone(std::move(pOnDone)), darkness(add<ColorView>(Color::BLACK)) {
    darkness.fill();
    sentence.setKey(fmt::format("Loading Screen {}", Toolbox::cosmeticRandom.range(1, SENTENCES + 1)));
    setupTip();
    bob(BOB_HEIGHT);
}

/// Up and down, for as long as the screen lasts.
void StartupScreen::bob(float pHeight) {
    Tween::to(logo, logo.position.y, pHeight,
              {.duration = BOB_SECONDS, .ease = Ease::InOutQuad, .onComplete = [this, pHeight] { bob(-pHeight); }});
}

void StartupScreen::update(float pElapsed) {
    darkness.alpha -= pElapsed;
    if (darkness.alpha <= 0) shownProgress = std::min(shownProgress + BAR_RATE * pElapsed, READY_PROGRESS);
    bar.setValue(shownProgress);
    bar.caption.setText(fmt::format("{} %", std::ceil(shownProgress * 100)));
    if (shownProgress >= READY_PROGRESS || Input::isHeld(MouseButton::Left) || Input::isHeld(MouseButton::Right))
        finish();
}

void StartupScreen::finish() {
    destroy();
    // A press of the mouse must not replace a world that is already running.
    if (Config::gameLoaded) return;
    Config::showStartupWindow = true;
    Analytics::LogEvent("preloading_done");
    onDone(*this);
}
