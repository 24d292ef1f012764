// One made item, as a creature carries it and a save holds it.
#pragma once

#include "assets/items/ItemAsset.h"

#include <string>

struct ItemData {
    int year = 0;
    /// The names of the maker and of the maker's kingdom.
    std::string by;
    std::string from;
    std::string id;
    std::string material;
    /// "0" for none.
    std::string prefix;
    std::string suffix;
    EquipmentType type = EquipmentType::Weapon;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("year", year);
        pFields("by", by);
        pFields("from", from);
        pFields("id", id);
        pFields("material", material);
        pFields("prefix", prefix);
        pFields("suffix", suffix);
        pFields("type", type);
    }
};
