#include "world/Config.h"

namespace Config {

void setControllableCreature(Handle<Actor> pActor) {
    controllableUnit = pActor;
    if (!pActor) return;
    timeScale = 1;
    paused = false;
}

// TODO(Screen::setOrientation): setPortrait

} // namespace Config
