// Ripens a crop, stage by stage.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

class Wheat : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    void update(float pElapsed) override;
    bool isIdle() const override;
    /// On to the next stage now, as rain has it.
    void growWheat();

private:
    static constexpr float GROW_INTERVAL = 30;

    float timerGrow = GROW_INTERVAL;
};
