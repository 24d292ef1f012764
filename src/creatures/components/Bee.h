// A bee's round: from flower to flower, and home to the hive with the pollen.
#pragma once

#include "creatures/BaseActorComponent.h"

class Building;
class HoverModule;

enum class BeeState { Idle, Moving, Collecting };

class Bee : public BaseActorComponent {
public:
    /// The creature must have its `HoverModule` already.
    explicit Bee(Actor& pActor);

    /// Settles the bee on its flower, or lifts it to fly.
    void update(float pElapsed) override;
    /// One decision of the task "pollinate".
    void updateBee();

    int pollen = 0;
    BeeState state = BeeState::Idle;

private:
    void becomeFlower();
    void deliverPollen(Building& pHive);
    void visitFlowers();
    void randomFly();

    HoverModule& hoverModule;
};
