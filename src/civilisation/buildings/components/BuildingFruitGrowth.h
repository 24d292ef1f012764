// Brings back the fruit of a bush that has been picked.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class BuildingFruitGrowth : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;
    bool isIdle() const override;

    /// Seconds until it bears again.
    float resourceResetTime = 0;
};
