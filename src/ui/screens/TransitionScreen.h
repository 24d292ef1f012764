// The loading screen that covers the change from one world to another.
#pragma once

#include "ui/screens/LoadingScreen.h"

#include <functional>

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
