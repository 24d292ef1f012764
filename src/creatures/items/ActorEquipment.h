// Six slots for items: what a creature wears, and also a city's stock.
#pragma once

#include "creatures/items/ItemData.h"

#include <array>
#include <optional>
#include <vector>

// `type` says which items belong here: `load` and `takeItems` match by it. `data` is empty for a
// free slot.
struct ActorEquipmentSlot {
    EquipmentType type;
    std::optional<ItemData> data;

    bool isEmpty() const { return !data; }
};

struct ActorEquipment {
    ActorEquipmentSlot helmet{EquipmentType::Helmet};
    ActorEquipmentSlot armor{EquipmentType::Armor};
    ActorEquipmentSlot weapon{EquipmentType::Weapon};
    ActorEquipmentSlot boots{EquipmentType::Boots};
    ActorEquipmentSlot ring{EquipmentType::Ring};
    ActorEquipmentSlot amulet{EquipmentType::Amulet};

    // The pointers lead into this very object, so they must not outlive it or be used for a copy.
    // Both versions keep one order, which `getDataForSave` passes on to its list.
    std::array<ActorEquipmentSlot*, 6> slots() { return {&helmet, &armor, &weapon, &boots, &ring, &amulet}; }
    std::array<const ActorEquipmentSlot*, 6> slots() const {
        return {&helmet, &armor, &weapon, &boots, &ring, &amulet};
    }
    ActorEquipmentSlot& getSlot(EquipmentType pType);

    std::vector<ItemData> getDataForSave() const;
    void load(const std::vector<ItemData>& pItems);
};
