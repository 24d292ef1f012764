// Hatches an egg: the young takes its place, its name and its mark as a favourite.
#pragma once

#include "creatures/BaseActorComponent.h"

class Egg : public BaseActorComponent {
public:
    using BaseActorComponent::BaseActorComponent;

    void update(float pElapsed) override;

    /// Seconds until it hatches.
    float timerEgg = 100;
};
