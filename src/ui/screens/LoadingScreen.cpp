#include "ui/screens/LoadingScreen.h"

#include "persistence/Analytics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Tween.h"
#include "platform/storage/Resources.h"
#include "ui/pieces/Pieces.h"
#include "ui/screens/LogoButton.h"
#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"
#include "world/Globals.h"
#include "world/Toolbox.h"

#include <utility>

namespace {

constexpr int SENTENCES = 21;
constexpr float CAPTIONS_WIDTH = 240;
constexpr float WIDTH_FOR_LARGE_LOGO = 420;
constexpr Color32 BAR_COLOR{0x80, 0xC2, 0x47, 0xFF};

/// The last tenth is the making of the world, in one frame.
constexpr float READY_PROGRESS = 0.9f;
constexpr float BAR_RATE = 2;
constexpr float BOB_HEIGHT = 7;
constexpr float BOB_SECONDS = 3;

constexpr float SHEEP_DEGREES_PER_SECOND = 20;

constexpr float FIRST_HOLD_SECONDS = 0.3f;
constexpr float FADE_PER_FRAME = 2 * Time::FIXED_STEP;

} // namespace

LoadingScreen::LoadingScreen()
    : ImageView(Resources::sprite("ui/title/landscape"), ImageFit::Cover), logo(add<LogoButton>()),
      captions(Pieces::column(*this)), progressGroup(Pieces::column(captions)),
      sentence(Pieces::text(progressGroup, "", Theme::OUTLINED)), bar(Pieces::bar(progressGroup, BAR_COLOR)),
      tipText(Pieces::text(captions, "", Theme::OUTLINED)) {
    fill();
    blocksPointer = true;
    logo.interactable = false;
    logo.anchorMin = logo.anchorMax = {0.5f, 0.82f};
    onUpdate += [this](float) { logo.scale = Vec2(frame().width >= WIDTH_FOR_LARGE_LOGO ? 2 : 1); };
    captions.pin(Anchor::BOTTOM, {0, Theme::SMALL_GAP});
    captions.size.x = CAPTIONS_WIDTH;
    tipText.style().size = Theme::BODY.size;
    tipText.style().color = Theme::GOLD;
    tipText.size.y = 3 * Theme::BODY.size * TextLayout::LINE_HEIGHT;
    addSheep();
}

void LoadingScreen::addSheep() {
    auto& sheep = add<ImageView>(Theme::icon("powers/sheep"));
    // It turns about its middle, and so stays clear of the corner at every angle.
    const float fromCorner = Theme::GAP + sheep.measure().x;
    sheep.pin(Anchor::BOTTOM_RIGHT, {-fromCorner, fromCorner});
    sheep.pivot = Anchor::CENTER;
    sheep.onUpdate += [&sheep](float pElapsed) {
        sheepAngle += SHEEP_DEGREES_PER_SECOND * pElapsed;
        sheep.rotation = sheepAngle;
    };
}

void LoadingScreen::setupTip() {
    tipText.setKey(fmt::format("tip{:03}", Toolbox::cosmeticRandom.range(0, Globals::TIPS_AMOUNT + 1)));
}

void LoadingScreen::copyLookOf(const LoadingScreen& pOther) {
    logo.position = pOther.logo.position;
    logo.scale = pOther.logo.scale;
    sentence.setText(pOther.sentence.text());
    tipText.setText(pOther.tipText.text());
}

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

TransitionScreen::TransitionScreen() {
    setActive(false);
}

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
    std::exchange(action, nullptr)();
}
