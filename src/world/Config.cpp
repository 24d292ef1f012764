#include "world/Config.h"

#include "platform/graphics/Screen.h"
#include "ui/Interface.h"

namespace Config {

void setControllableCreature(Handle<Actor> pActor) {
    controllableUnit = pActor;
    if (controllableUnit) {
        timeScale = 1;
        paused = false;
    }
    if (isJoyControls()) {
        Interface::showJoysticks(controllableUnit != nullptr);
    } else {
        Interface::removeJoysticks();
    }
}

void setPortrait(bool pValue) {
    // The option is on by default, and a computer's window keeps the shape that the player gave it.
    if (isComputer) return;
    Screen::setOrientation(pValue ? ScreenOrientation::Portrait : ScreenOrientation::Landscape);
}

} // namespace Config
