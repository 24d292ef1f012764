// What the rows of the species table are written with. A row sets its stats one by one, since assigning the whole
// block would wipe those that it inherits. Ids that begin with "_" are templates, never spawned.
#pragma once

#include "assets/creatures/ActorStats.h"
#include "world/Toolbox.h"

template <class... Switches>
void turnOn(Switches&... pSwitches) {
    ((pSwitches = true), ...);
}

template <class... Switches>
void turnOff(Switches&... pSwitches) {
    ((pSwitches = false), ...);
}
