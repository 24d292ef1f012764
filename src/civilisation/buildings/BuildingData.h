// What a save holds of a building.
#pragma once

#include "world/objects/BaseObjectData.h"

#include <string>

/// What is left in a deposit. Only the field of the deposit's own kind is used.
struct ResourceInventory {
    int stone = 0;
    int ore = 0;
    int gold = 0;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("stone", stone);
        pFields("ore", ore);
        pFields("gold", gold);
    }
};

struct BuildingData : BaseObjectData {
    int mainX = 0;
    int mainY = 0;
    std::string templateID;
    std::string cityID;
    bool underConstruction = true;
    /// The key by which creatures find their home after loading.
    std::string objectID;
    int progress = 0;
    /// Which of the template's looks is shown; -1 until one is chosen.
    int frameID = -1;
    ResourceInventory resourceInventory;

    template <class Fields>
    void describe(Fields& pFields) {
        BaseObjectData::describe(pFields);
        pFields("mainX", mainX);
        pFields("mainY", mainY);
        pFields("templateID", templateID);
        pFields("cityID", cityID);
        pFields("underConstruction", underConstruction);
        pFields("objectID", objectID);
        pFields("progress", progress);
        pFields("frameID", frameID);
        pFields("resourceInventory", resourceInventory);
    }
};
