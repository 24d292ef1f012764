// The whole interface: the canvas and its layers. There is one at a time. The simulation never includes this, but goes
// through Interface.h.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"

class NameTip;
class PowerButtonSelector;
class TransitionScreen;
class Tutorial;

class GameInterface : public SceneObject {
public:
    static inline GameInterface* instance = nullptr;

    /// The definitions and the texts must be loaded. The bar stays hidden until `Interface::showGameplay`.
    GameInterface();
    ~GameInterface() override;

    /// Shows the loading screen; when that ends it calls `pStartGame`, and uncovers the world.
    void showLoadingScreen(std::function<void()> pStartGame);

    Canvas canvas;

    // From the back to the front.
    /// For what stands on the map with the bar: joysticks, developers' panels.
    Widget& hud;
    PowerButtonSelector& powerBar;
    NameTip& barTip;
    Widget& windows;
    NameTip& centerTip;
    /// For tooltips, pop-ups and the tutorial.
    Widget& overlay;
    Tutorial& tutorial;
    Widget& blocker;
    TransitionScreen& transitionScreen;
    /// The two sticks that steer a creature on a phone. Hidden until a creature is taken over; gone for good once a
    /// computer has turned them down.
    Handle<Widget> joys;

protected:
    void update() override;
    void lateUpdate() override { canvas.layOut(); }

private:
    void followOrientation();

    bool wasPortrait = false;
};

/// The interface must exist.
inline GameInterface& gameInterface() {
    return *GameInterface::instance;
}
