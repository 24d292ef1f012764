// Plays the frames of an animated building.
#pragma once

#include "civilisation/buildings/Building.h"

class BuildingAnimationUpdated : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override { building.spriteAnimation.update(pElapsed, false); }
    // Building::show turns isOn off for a still graphic, so the component rests without having to
    // be removed.
    bool isIdle() const override { return !building.spriteAnimation.isOn; }
};
