/*
 * Opens, closes and moves the windows over the map, through lists that all of them share.
 * allWindows holds each window built, currentWindows those that are open, and waiting the open
 * parents that stand aside for a child, the direct parent last. Showing and hiding change these
 * lists at once, while the movement follows after a short delay and a window sliding out is
 * switched off on arrival. onShow runs at every showing, also when a parent comes back, so that is
 * where contents are filled.
 */
#include "ui/windows/ScrollWindow.h"

#include "persistence/Analytics.h"
#include "platform/widgets/ScrollView.h"
#include "powers/GodPower.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/Tooltip.h"
#include "ui/pieces/Pieces.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "ui/windows/WindowHistory.h"
#include "world/Config.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

#include <utility>

namespace {

/// Lets a handler close some windows and open another before the lock falls.
constexpr float SLIDE_DELAY = 0.02f;
constexpr float SLIDE_SECONDS = 0.35f;
constexpr float BOUNCE_SECONDS = 0.09f;
// Above the middle of the screen.
constexpr float REST_HEIGHT = 10;
constexpr float FORCED_HEIGHT = 5;
constexpr float BOUNCE_HEIGHT = 16;

// The seconds for which the map's controls stay locked after a closing.
constexpr float LOCK_AFTER_CLOSING_ALL = 0.1f;
constexpr float LOCK_AFTER_CLOSING_ONE = 0.3f;

/// Between a child and the parent that waits beside it, and between either and the side of the screen.
constexpr float SIDE_BY_SIDE_GAP = 8;

constexpr Insets FRAME_PADDING{9, 13, 9, 22};
constexpr float SCREEN_MARGIN = 40;
constexpr float MAX_HEIGHT = 440;

Widget& addFixedColumn(ScrollWindow& pWindow) {
    Widget& column = Pieces::column(pWindow);
    column.layout.padding = Insets::sides(5, 0);
    return column;
}

LocalizedText& addTitle(ScrollWindow& pWindow, std::string_view pKey) {
    auto& ribbon = pWindow.add<ImageView>(Theme::sprite("ribbon"));
    ribbon.pin(Anchor::TOP, {0, 7});
    ribbon.size.x = 184;
    LocalizedText& title = Pieces::text(ribbon, pKey, Theme::TITLE);
    title.fill({18, 5, 18, 1});
    return title;
}

/// The tap that closed a window must not reach the map.
void returnToMap(float pLockSeconds) {
    if (Config::gameLoaded) gameInterface().powerBar.setActive(true);
    if (MapBox::instance) world().controlsLockTimer = pLockSeconds;
}

} // namespace

ScrollWindow::ScrollWindow(std::string_view pScreenId, std::string_view pTitleKey)
    : ImageView(Theme::sprite("window"), ImageFit::Tile), header(addFixedColumn(*this)),
      scrollView(Pieces::scrollingColumn(*this)), body(scrollView.content), footer(addFixedColumn(*this)),
      titleText(addTitle(*this, pTitleKey)),
      backButton(Pieces::button(*this, "back", Theme::sprite("back"), WindowHistory::clickBack)) {
    name = pScreenId;
    size.x = Theme::WINDOW_WIDTH;
    layout = {.flow = Flow::Column, .spacing = Theme::GAP, .padding = FRAME_PADDING};
    blocksPointer = true;
    backButton.pin(Anchor::TOP_LEFT, {-3, 4});
    Pieces::button(*this, "close", Theme::sprite("close"), [this] { clickHide(); }).pin(Anchor::TOP_RIGHT, {3, 4});

    // Repeated at each update, so the window follows a resized screen and a header or footer that
    // gains or loses its parts. A root 400 high allows 360, one 600 high the full 440. Empty
    // columns float, so that they leave no gap.
    const auto fitScreen = [this] {
        maxSize.y = std::min(std::floor(root().frame().height) - SCREEN_MARGIN, MAX_HEIGHT);
        for (Widget* column : {&header, &footer}) column->floating = column->children().empty();
    };
    onEnable += fitScreen;
    onUpdate += [fitScreen](float) { fitScreen(); };
    setActive(false);
    allWindows.push_back(this);
}

bool ScrollWindow::animationActive() {
    // A slide that still waits out its delay does not count, which lets one handler close and open
    // windows in a row.
    return std::any_of(allWindows.begin(), allWindows.end(), [](auto* pWindow) { return pWindow->slide.isRunning(); });
}

void ScrollWindow::hideAllEvent(bool pWithAnimation) {
    moveAllToLeftAndRemove(pWithAnimation);
    WindowHistory::clear();
    returnToMap(LOCK_AFTER_CLOSING_ALL);
}

void ScrollWindow::moveAllToLeftAndRemove(bool pWithAnimation) {
    waiting.clear();
    // The list is emptied before the loop, so onHide handlers find no window open and may change
    // the list without disturbing it.
    for (ScrollWindow* window : std::exchange(currentWindows, {})) {
        // Each window moves left by the whole hiding distance from where it stands. With a
        // distance of 320, one at 0 goes to -320 and one at -104 to -424.
        window->slideOut(window->position.x - window->getHidePosRight());
        window->onHide();
    }
    if (pWithAnimation) return;
    // Stopping a slide also drops its arrival step, so the windows are switched off here by hand.
    // The loop runs over a copy, as onDisable handlers may change the list.
    for (ScrollWindow* window : std::vector(allWindows)) {
        window->stopSliding();
        window->setActive(false);
    }
}

// Drops the bare pointers without hiding or moving any window.
void ScrollWindow::forgetAll() {
    allWindows.clear();
    currentWindows.clear();
    waiting.clear();
    WindowHistory::clear();
}

bool ScrollWindow::isOpen() const {
    // A waiting parent counts as open, since it stays in this list. A window sliding out does not.
    return listContains(currentWindows, this);
}

void ScrollWindow::clickShow() {
    if (animationActive()) return;
    // A window open alone bounces and is filled again; one that waits behind a child closes
    // everything; any other case replaces all open windows with this one.
    if (isOpen() && waiting.empty()) return showSameWindow();
    if (listContains(waiting, this)) return hideAllEvent(true);
    moveAllToLeftAndRemove(true);
    show(nullptr, false);
}

void ScrollWindow::clickShowFrom(ScrollWindow& pParent) {
    if (animationActive()) return;
    // A second click on the same button closes the child again. A parent that is not open is
    // ignored, and the child then stands alone.
    if (isOpen())
        hide();
    else
        show(pParent.isOpen() ? &pParent : nullptr, false);
}

void ScrollWindow::forceShow() {
    // Unlike the clicks, this does not wait for running slides, and the window appears in place.
    if (!isOpen()) show(nullptr, true);
}

void ScrollWindow::showSameWindow() {
    if (!isOpen()) return;
    afterSlideDelay([this] {
        // Starts 6 units off its resting height and springs back, which shows that the click was
        // taken.
        position = {restX(), BOUNCE_HEIGHT};
        slide = Tween::to(*this, position, {restX(), REST_HEIGHT}, {.duration = BOUNCE_SECONDS, .ease = Ease::OutBack});
    });
    addToHistory();
    onShow();
}

void ScrollWindow::clickHide() {
    if (!isOpen()) return;
    hide();
    WindowHistory::clear();
    returnToMap(LOCK_AFTER_CLOSING_ONE);
}

void ScrollWindow::show(ScrollWindow* pParent, bool pSkipAnimation) {
    clearTheView();
    if (pParent && !listContains(waiting, pParent)) {
        // The parent must be in the list before restX is asked, for both windows' places depend on
        // it.
        waiting.push_back(pParent);
        lineUpWaiting(*this);
    }
    currentWindows.push_back(this);
    // The window may still be sliding out from an earlier closing, and that slide would switch it
    // off at its end.
    stopSliding();
    position = pSkipAnimation ? Vec2{0, FORCED_HEIGHT} : Vec2{getHidePosRight(), REST_HEIGHT};
    if (!pSkipAnimation) slideTo(restX());

    Analytics::trackWindow(name);
    addToHistory();
    // Filled before it is switched on, so a newly opened window does not appear with its former
    // contents.
    onShow();
    interactable = true;
    bringToFront();
    setActive(true);
}

void ScrollWindow::hide() {
    clearTheView();
    removeFirst(currentWindows, this);
    slideOut(getHidePosRight());
    onHide();
    // A window that was itself waiting leaves no parent to bring back, and neither does one with
    // nobody waiting. The removal comes first in the condition, so it happens either way.
    if (removeFirst(waiting, this) || waiting.empty()) return;

    ScrollWindow& parent = *waiting.back();
    // Taken off the list before the others are lined up, so that restX treats the parent as the
    // window in front.
    waiting.pop_back();
    lineUpWaiting(parent);
    parent.interactable = true;
    parent.backButton.setActive(false);
    parent.slideTo(parent.restX());
    parent.onShow();
}

void ScrollWindow::clearTheView() const {
    SelectedPowerNameTip::hideNow();
    Tooltip::hideTooltip();
    const GodPower* power = Interface::selectedPower();
    // Both the window and the power must agree before the player's chosen power is dropped.
    if (unselectPower && power && power->unselectWhenWindow) Interface::unselectAllPowers();
}

void ScrollWindow::addToHistory() {
    // Asked before this window is added, or the first window would find itself there and offer a
    // way back.
    backButton.setActive(!WindowHistory::isEmpty());
    WindowHistory::addIntoHistory(*this);
}

/// Each waiting window stands one step further left for every window in front of it, and the direct parent, where
/// the screen holds it and the child side by side, wholly beside the child.
void ScrollWindow::lineUpWaiting(const ScrollWindow& pFront) {
    if (waiting.empty()) return;
    int inFront = countOf(waiting);
    // Positions are centres. With two windows 200 wide on a canvas 800 wide, the front one rests
    // at 104 and the parent goes to 104 - 200 - 8 = -104, which leaves 8 between them.
    const float besideX = pFront.restX() - (pFront.size.x + waiting.back()->size.x) / 2 - SIDE_BY_SIDE_GAP;
    for (ScrollWindow* window : waiting) {
        // Negative, so it leads left. For a width of 200 on a screen 400 wide it is 50 - 320 =
        // -270: with two waiting, the first goes to -540 and the direct parent to -270.
        const float step = (window->root().frame().width - window->size.x) / 4 - window->getHidePosRight();
        const bool parent = window == waiting.back();
        window->interactable = false;
        window->slideTo(parent && pFront.restX() > 0 ? besideX : step * inFront);
        --inFront;
    }
}

/// In the middle; or, with its parent waiting and room for both on the screen, right of the middle, so that the two
/// stand side by side.
float ScrollWindow::restX() const {
    if (waiting.empty() || listContains(waiting, this)) return 0;
    const float pair = waiting.back()->size.x + SIDE_BY_SIDE_GAP + size.x;
    // Two windows of 200 need 408 and a gap at each side, 424 in all; on a narrower canvas the
    // child takes the middle.
    if (pair + 2 * SIDE_BY_SIDE_GAP > gameInterface().canvas.frame().width) return 0;
    return (pair - size.x) / 2;
}

float ScrollWindow::getHidePosRight() const {
    // Half the canvas and a little over half the window: for 400 and 200 this is 320, so the left
    // edge stands 20 beyond the screen's side.
    return gameInterface().canvas.frame().width * 0.5f + size.x * 0.6f;
}

void ScrollWindow::slideOut(float pX) {
    // At once, so that a window on its way out takes no more clicks, though it stays active until
    // it arrives.
    interactable = false;
    slideTo(pX, [this] { setActive(false); });
}

void ScrollWindow::slideTo(float pX, std::function<void()> pOnArrival) {
    afterSlideDelay([this, pX, pOnArrival = std::move(pOnArrival)] {
        // The position is read when the delay ends, so the slide starts from where the window then
        // is.
        slide = Tween::to(*this, position, {pX, REST_HEIGHT},
                          {.duration = SLIDE_SECONDS, .ease = Ease::OutBack, .onComplete = pOnArrival});
    });
}

/// A window has one movement at a time, so no order of clicks can leave it stranded.
void ScrollWindow::afterSlideDelay(std::function<void()> pStart) {
    stopSliding();
    slideDelay = Routine::after(*this, SLIDE_DELAY, std::move(pStart));
}

void ScrollWindow::stopSliding() {
    // Both are needed: ending the slide alone would let a delayed start set the window moving
    // again.
    slideDelay.stop();
    slide.kill();
}
