// The store of a hive's bees.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class Beehive : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    bool isIdle() const override { return true; }

    /// One for each load of pollen brought home.
    int honey = 0;
};
