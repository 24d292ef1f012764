// A tumour keeps two tentacles spreading creep around it, and grows a new one for each that dies.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class TumorBuilding : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;
    void newTentacle();

    /// The living tentacles bound to this building.
    int tentacles = 0;
};
