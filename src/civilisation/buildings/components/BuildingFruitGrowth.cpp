/*
 * Counts down while the bush is bare, then gives back the fruit through setHaveResources and bumps
 * the bush; extractResources sets the time.
 */
#include "civilisation/buildings/components/BuildingFruitGrowth.h"

#include "civilisation/buildings/Building.h"

void BuildingFruitGrowth::update(float pElapsed) {
    if (building.haveResources || !countdownFires(resourceResetTime, pElapsed, 0)) return;
    building.setHaveResources(true);
    building.bump();
}

bool BuildingFruitGrowth::isIdle() const {
    return building.haveResources;
}
