// The loading screen that the game opens with.
#pragma once

#include "ui/screens/LoadingScreen.h"

#include <functional>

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
