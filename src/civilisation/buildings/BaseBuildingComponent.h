// A behaviour that a building's template asks for. It is stepped while the building stands and the world runs.
#pragma once

#include "platform/core/Handle.h"

class Building;

class BaseBuildingComponent : public Tracked {
public:
    explicit BaseBuildingComponent(Building& pBuilding) : building(pBuilding) {}

    virtual void update(float /*pElapsed*/) {}
    /// While all its components say so, a building may sleep. Whatever ends the idleness calls `Building::wake`.
    virtual bool isIdle() const { return false; }

    Building& building;
};
