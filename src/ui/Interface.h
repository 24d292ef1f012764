// All that the simulation and the map controls know of the interface. Every call is harmless while no interface
// exists, as in a test of the bare world.
#pragma once

#include <functional>
#include <string_view>

struct Achievement;
struct GodPower;

namespace Interface {

/// An open window pauses the world and blocks the map.
bool isWindowActive();
bool isWindowSliding();
/// Once a frame: the tooltip forgets what it showed, a moment after it hid.
void checkTooltip(float pElapsed);
/// Opens the window with this screen id in place of those that are open. Refused while a window slides.
void showWindow(std::string_view pScreenId);
/// Closes every window and forgets the way back; the map then ignores clicks for a moment.
void hideAllWindows(bool pWithAnimation = true);
/// Slides every window away, but keeps the way back.
void moveAllWindowsAway();

/// Whether the mouse, or on a phone the first finger, is on a piece of the interface.
bool isPointerOverUI();
/// Whether keys go to a text field, and so must not steer the camera.
bool isTyping();
/// What Escape does: steps back through the windows, else drops the power, else closes the tab. False when there was
/// nothing left to leave.
bool goBack();

const GodPower* selectedPower();
/// Also kills a creature under direct control.
void unselectAllPowers();

/// The developers' frame-rate figures in the corner.
void showFrameRateMonitor(bool pShown);
/// Shows or hides the on-screen sticks that steer a creature.
void showJoysticks(bool pShown);
/// Takes the on-screen sticks away for good, after a moment, if they are still there.
void removeJoysticks();

/// The first world is there: shows the bar and, after the loading screen, "Welcome" or the tutorial.
void showGameplay();
/// Drops the banner of a feat that the player has just managed.
void showAchievement(const Achievement& pAchievement);

/// The first-run tour is over the world, and the map and camera leave the player alone.
bool isTutorialActive();
/// Hides the tour, or starts it from the first page. Not while a window is open.
void switchTutorial();
/// Covers the screen, closes every window, runs the action and uncovers. With no interface it runs at once.
void startTransition(std::function<void()> pAction);

} // namespace Interface
