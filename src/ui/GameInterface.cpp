/*
 * Builds the canvas as a stack of layers and widgets and runs it each frame. They are made from
 * back to front, so moving one in the initialiser list or among the members changes what covers
 * what. Each update first settles what depends on the screen and the world, namely open windows
 * after a turn, the height of the bar's tip and the input blocker, and then steps the canvas; the
 * layout follows in lateUpdate.
 */
#include "ui/GameInterface.h"

#include "devtools/ui/DeveloperTools.h"
#include "platform/core/Time.h"
#include "platform/graphics/Screen.h"
#include "platform/widgets/Joystick.h"
#include "powers/effects/StackEffects.h"
#include "ui/AchievementPopup.h"
#include "ui/NameTip.h"
#include "ui/Tooltip.h"
#include "ui/pieces/Theme.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "ui/screens/StartupScreen.h"
#include "ui/screens/TransitionScreen.h"
#include "ui/screens/Tutorial.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/world/UiPanelInfo.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

constexpr float BACKDROP_FADE_RATE = 5;
/// The bar's tip stays low, out of the player's way, wherever there is room for it between the tools.
constexpr float WIDTH_FOR_LOW_TIP = 600;
constexpr float LOW_TIP_HEIGHT = 100;
constexpr float HIGH_TIP_HEIGHT = 138;
/// From the sides of the screen, at half its height: clear of the bar below.
constexpr float JOYSTICK_MARGIN = 16;
constexpr float SUMMARY_MARGIN = 4;

Widget& addLayer(Canvas& pCanvas) {
    Widget& layer = pCanvas.add();
    layer.fill();
    return layer;
}

Widget& addJoysticks(Widget& pLayer) {
    Widget& joys = pLayer.add();
    joys.name = "joys";
    joys.fill();
    auto& left = joys.add<Joystick>("JoyLeft");
    left.pin(Anchor::LEFT, {JOYSTICK_MARGIN, 0});
    auto& right = joys.add<Joystick>("JoyRight");
    right.pin(Anchor::RIGHT, {-JOYSTICK_MARGIN, 0});
    joys.setActive(false);
    return joys;
}

void addBackdrop(Widget& pLayer) {
    auto& backdrop = pLayer.add<ColorView>(Theme::BACKDROP);
    backdrop.fill();
    backdrop.alpha = 0;
    backdrop.onUpdate += [&backdrop](float pElapsed) {
        const float goal = ScrollWindow::isWindowActive() ? 1 : 0;
        // At 5 a second the whole way from 0 to 1 takes 0.2 seconds. A window that opens or closes
        // midway turns the fade round from where it stands, without a jump.
        backdrop.alpha = moveTowards(backdrop.alpha, goal, BACKDROP_FADE_RATE * pElapsed);
    };
}

} // namespace

GameInterface::GameInterface()
    : hud(addLayer(canvas)), powerBar(canvas.add<PowerButtonSelector>()), barTip(canvas.add<NameTip>()),
      windows(addLayer(canvas)), centerTip(canvas.add<NameTip>()), overlay(addLayer(canvas)),
      tutorial(overlay.add<Tutorial>()), blocker(addLayer(canvas)), transitionScreen(canvas.add<TransitionScreen>()) {
    instance = this;
    powerBar.setActive(false);
    joys = addJoysticks(hud);
    auto& summary = hud.add<UiPanelInfo>();
    summary.pin(Anchor::TOP_LEFT, {SUMMARY_MARGIN, -SUMMARY_MARGIN});
    // Measured from the finished panel, since the developers' tools and the achievement popup are
    // both placed by this depth.
    const float countersBottom = SUMMARY_MARGIN + summary.measure().y;
    DeveloperTools::addTo(hud, countersBottom);
    addBackdrop(windows);
    overlay.add<AchievementPopup>(countersBottom);
    overlay.add<Tooltip>();
    // Taken now, so that the first update does not mistake an upright screen for a turn and close
    // windows.
    wasPortrait = Screen::orientation() == ScreenOrientation::Portrait;
}

GameInterface::~GameInterface() {
    // The canvas is a member and is destroyed after this body, so the windows are forgotten while
    // their widgets still exist.
    ScrollWindow::forgetAll();
    instance = nullptr;
}

void GameInterface::showLoadingScreen(std::function<void()> pStartGame) {
    canvas.add<StartupScreen>([this, pStartGame = std::move(pStartGame)](const LoadingScreen& pEnding) {
        transitionScreen.takeOverFrom(pEnding);
        pStartGame();
    });
}

void GameInterface::update() {
    followOrientation();
    barTip.pin(Anchor::BOTTOM, {0, canvas.frame().width >= WIDTH_FOR_LOW_TIP ? LOW_TIP_HEIGHT : HIGH_TIP_HEIGHT});
    // Set anew each frame, so the lock ends by itself. Without a world only the configured lock
    // counts.
    blocker.blocksPointer = Config::lockGameControls || (MapBox::instance && world().stackEffects->isLocked());
    canvas.step(Time::deltaTime);
}

void GameInterface::followOrientation() {
    const bool portrait = Screen::orientation() == ScreenOrientation::Portrait;
    if (portrait == wasPortrait) return;
    wasPortrait = portrait;
    // A parent that waits beside its child would be left in the wrong place.
    if (ScrollWindow::currentWindows.size() > 1) ScrollWindow::hideAllEvent(true);
}
