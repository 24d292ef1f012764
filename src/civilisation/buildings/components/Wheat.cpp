/*
 * Upgrades the building one stage whenever the countdown fires; a direct growWheat call also
 * restarts the full wait.
 */
#include "civilisation/buildings/components/Wheat.h"

#include "civilisation/buildings/Building.h"

void Wheat::update(float pElapsed) {
    if (countdownFires(timerGrow, pElapsed, GROW_INTERVAL)) growWheat();
}

bool Wheat::isIdle() const {
    return !building.stats->canBeUpgraded;
}

void Wheat::growWheat() {
    building.upgradeBulding();
    timerGrow = GROW_INTERVAL;
}
