// The picture that covers the whole screen: while the game starts, and while one world gives way to another.
#pragma once

#include "platform/widgets/ImageView.h"

class Label;
class LocalizedText;
class ProgressBar;

/// The picture, the logo, a progress bar with its sentence, a tip and a sheep that turns.
class LoadingScreen : public ImageView {
public:
    LoadingScreen();

    /// Shared, so that the sheep of the next screen turns on from where this one stood.
    static inline float sheepAngle = 0;

protected:
    void addSheep();
    void setupTip();
    void copyLookOf(const LoadingScreen& pOther);

    Widget& logo;
    Widget& captions;
    /// The sentence and the bar.
    Widget& progressGroup;
    LocalizedText& sentence;
    ProgressBar& bar;
    LocalizedText& tipText;
};

/// Fades in from black, fills its bar, lets the world in and is gone. A press of the mouse cuts it short.
class StartupScreen : public LoadingScreen {
public:
    explicit StartupScreen(std::function<void(const LoadingScreen&)> pOnDone);

protected:
    void update(float pElapsed) override;

private:
    void bob(float pHeight);
    void finish();

    std::function<void(const LoadingScreen&)> onDone;
    ColorView& darkness;
    float shownProgress = 0;
};

/// Its fades count frames, not seconds, so that the long frame that makes a world does not cut them short.
class TransitionScreen : public LoadingScreen {
public:
    TransitionScreen();

    /// Covers the screen at once, looking just like the other, and fades after a moment.
    void takeOverFrom(const LoadingScreen& pOther);
    /// A transition that is still fading in is replaced.
    void startTransition(std::function<void()> pAction);

protected:
    void update(float pElapsed) override;

private:
    void startAction();

    std::function<void()> action;
    bool modeIn = false;
    float outTimer = 0;
};
