// Makes a tower shoot at the nearest enemy every few seconds.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class BaseSimObject;

class BuildingTower : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;
    /// The first of the nearest enemies in the chunks that it watches.
    BaseSimObject* findTarget() const;

private:
    void checkEnemies();

    float check_enemies_timeout = 1;
};
