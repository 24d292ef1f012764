// Freezes the land around a tower, a tile at a time.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class IceTower : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;

private:
    void freezeRandomTile();

    float freezeTimer = 0;
};
