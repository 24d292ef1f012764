// Makes a volcano or a geyser spout.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class BuildingEffectSpawnPixel : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;

private:
    float spawnPixelTimer = 0;
};
