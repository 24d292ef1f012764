// Lets smoke rise from the top of a finished building.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class BuildingSmokeEffect : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;

private:
    float smokeTimer = 0;
};
