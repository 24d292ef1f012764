// Keeps a hive or a monsters' tower stocked with a few creatures of its species.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class Actor;

class UnitSpawner : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;
    /// The building becomes the creature's home, and counts it until it dies.
    void setUnitFromHere(Actor& pActor);

    int units_current = 0;

private:
    float spawnTimer = 1;
};
