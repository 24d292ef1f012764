/*
 * Passes calls from the simulation and the map controls on to the part of the interface that
 * handles them, and keeps no state of its own. Calls that go through GameInterface first check
 * that it exists, and otherwise do nothing or answer false or null. startTransition differs: its
 * action runs even with no interface to cover the screen.
 */
#include "ui/Interface.h"

#include "devtools/ui/DeveloperTools.h"
#include "persistence/PlayerConfig.h"
#include "platform/input/Input.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/InputField.h"
#include "ui/AchievementPopup.h"
#include "ui/GameInterface.h"
#include "ui/Tooltip.h"
#include "ui/powerbar/PowerButton.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "ui/powerbar/PowerTabController.h"
#include "ui/screens/TransitionScreen.h"
#include "ui/screens/Tutorial.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowHistory.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"

namespace {

// Null while there is no interface, so callers test the result before they use it.
PowerButtonSelector* powerBar() {
    return GameInterface::instance ? &gameInterface().powerBar : nullptr;
}

} // namespace

namespace Interface {

bool isWindowActive() {
    return ScrollWindow::isWindowActive();
}

bool isWindowSliding() {
    return ScrollWindow::animationActive();
}

void checkTooltip(float pElapsed) {
    Tooltip::checkClear(pElapsed);
}

void showWindow(std::string_view pScreenId) {
    // An id that yields no window is passed over.
    if (ScrollWindow* window = WindowLibrary::get(pScreenId)) window->clickShow();
}

void hideAllWindows(bool pWithAnimation) {
    if (GameInterface::instance) ScrollWindow::hideAllEvent(pWithAnimation);
}

void showFrameRateMonitor(bool pShown) {
    DeveloperTools::showFrameRateMonitor(pShown);
}

void moveAllWindowsAway() {
    ScrollWindow::moveAllToLeftAndRemove(true);
}

bool isPointerOverUI() {
    // On a phone the pointer counts only while a finger is down; otherwise its position says
    // nothing about what the player touches.
    if (!GameInterface::instance || (Config::isMobile && Input::touchCount() == 0)) return false;
    Canvas& canvas = gameInterface().canvas;
    return canvas.holdsPointer() || canvas.raycast(Input::mousePosition());
}

bool isTyping() {
    return InputField::focused();
}

bool goBack() {
    PowerButtonSelector* bar = powerBar();
    if (!bar) return false;
    // One call leaves one thing only, the innermost first: with a text field focused inside a
    // window, the first Escape blurs the field and the next steps back from the window.
    if (InputField* field = InputField::focused())
        field->blur();
    else if (isWindowActive() && !isWindowSliding())
        WindowHistory::backOrClose();
    else if (bar->isPowerSelected())
        bar->unselectAll();
    else if (bar->tabs.isTabSelected())
        bar->unselectTabs();
    else
        return false;
    return true;
}

const GodPower* selectedPower() {
    const PowerButton* button = powerBar() ? powerBar()->selectedButton : nullptr;
    return button ? &button->godPower : nullptr;
}

void unselectAllPowers() {
    if (powerBar()) powerBar()->unselectAll();
}

void showJoysticks(bool pShown) {
    if (!GameInterface::instance) return;
    if (Widget* joys = gameInterface().joys.get()) joys->setActive(pShown);
}

void removeJoysticks() {
    constexpr float REMOVAL_DELAY_SECONDS = 0.5f;
    if (!GameInterface::instance) return;
    Widget* joys = gameInterface().joys.get();
    if (!joys) return;
    // The sticks stay alive for half a second more, but the handle is cleared at once. A
    // showJoysticks in between finds nothing to show again, and a second removal schedules
    // nothing.
    Routine::after(*joys, REMOVAL_DELAY_SECONDS, [joys] { joys->destroy(); });
    gameInterface().joys = nullptr;
}

void showGameplay() {
    if (!powerBar()) return;
    powerBar()->setActive(true);
    // Without a startup window the bar just stays up. Otherwise an unfinished tutorial starts with
    // the bar in view, while "Welcome" hides the bar again first.
    if (!Config::showStartupWindow) return;
    if (!PlayerConfig::data.tutorialFinished) return gameInterface().tutorial.startTutorial();
    powerBar()->setActive(false);
    // Used without a null check, so the library must hold this window.
    WindowLibrary::get("Welcome")->forceShow();
}

void showAchievement(const Achievement& pAchievement) {
    if (AchievementPopup::instance) AchievementPopup::instance->show(pAchievement);
}

bool isTutorialActive() {
    return GameInterface::instance && gameInterface().tutorial.isActive();
}

void switchTutorial() {
    if (!GameInterface::instance || isWindowActive()) return;
    Tutorial& tutorial = gameInterface().tutorial;
    if (tutorial.isActive())
        tutorial.setActive(false);
    else
        tutorial.startTutorial();
}

void startTransition(std::function<void()> pAction) {
    if (GameInterface::instance)
        gameInterface().transitionScreen.startTransition(std::move(pAction));
    else
        pAction();
}

} // namespace Interface
