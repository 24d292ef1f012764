// The buildings that have something to do. Only these are stepped, so a forest at rest costs nothing.
#pragma once

#include "platform/core/Handle.h"

#include <vector>

class Building;

class AwakeBuildings {
public:
    /// Stepped from the next pass on, until it is idle again.
    void add(Building& pBuilding);
    /// In the order of the world's list.
    void update(float pElapsed);
    void clear();

    int count() const { return static_cast<int>(list.size() + woken.size()); }

private:
    struct Entry {
        uint64_t serial;
        Handle<Building> building;

        bool operator<(const Entry& pOther) const { return serial < pOther.serial; }
    };

    void admitWoken();

    std::vector<Entry> list;
    /// Kept apart until the next pass, since buildings wake each other in the middle of one.
    std::vector<Entry> woken;
    std::vector<Entry> merged;
};
