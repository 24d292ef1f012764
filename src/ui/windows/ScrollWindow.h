// A window that slides in over the map: a frame with a title, a close and a back button, a body that scrolls and a
// footer that does not. While one is open the world is paused. WindowLibrary.cpp lists them all.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Tween.h"
#include "platform/widgets/ImageView.h"

class LocalizedText;
class ScrollView;

class ScrollWindow : public ImageView {
public:
    /// Those built so far.
    static inline std::vector<ScrollWindow*> allWindows;
    /// In the order of their opening. A parent stays here while it waits beside its child.
    static inline std::vector<ScrollWindow*> currentWindows;

    static bool isWindowActive() { return !currentWindows.empty(); }
    /// Some window is sliding, and clicks that would open one are refused.
    static bool animationActive();
    /// Closes every window, and forgets the way back.
    static void hideAllEvent(bool pWithAnimation);
    static void moveAllToLeftAndRemove(bool pWithAnimation);
    /// The interface is going away.
    static void forgetAll();

    /// It starts out closed. Its name is its screen id.
    ScrollWindow(std::string_view pScreenId, std::string_view pTitleKey);

    /// Opens it in place of the open ones, or bounces it if it is open already.
    void clickShow();
    /// Opens it as a child, with the parent waiting beside it; closes it if it is open.
    void clickShowFrom(ScrollWindow& pParent);
    /// Opens it without a slide.
    void forceShow();
    /// Bounces the open window, and fills it anew.
    void showSameWindow();
    void clickHide();
    bool isOpen() const;

    /// Columns to fill: above the body, the body, and below it.
    Widget& header;
    ScrollView& scrollView;
    Widget& body;
    Widget& footer;
    LocalizedText& titleText;

    /// Time to fill it: it opens, bounces, or comes back from waiting.
    Signal<> onShow;
    /// It has begun to close, alone or with the others.
    Signal<> onHide;
    /// Opening or closing it drops a power that asks for that.
    bool unselectPower = true;

private:
    void show(ScrollWindow* pParent, bool pSkipAnimation);
    void hide();
    void clearTheView() const;
    void addToHistory();
    void slideTo(float pX, std::function<void()> pOnArrival = {});
    void slideOut(float pX);
    void stopSliding();
    void afterSlideDelay(std::function<void()> pStart);
    float getHidePosRight() const;
    float restX() const;
    static void lineUpWaiting(const ScrollWindow& pFront);

    static inline std::vector<ScrollWindow*> waiting;

    Widget& backButton;
    Routine slideDelay;
    Tween slide;
};
