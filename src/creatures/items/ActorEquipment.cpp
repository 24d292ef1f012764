/*
 * Finds, saves, loads and loots the slots, and looks up the weapon in hand. Saving writes a plain
 * list of the filled slots, and loading puts each item back by its own type.
 */
#include "creatures/items/ActorEquipment.h"

#include "assets/AssetManager.h"
#include "assets/items/ItemLibrary.h"
#include "creatures/Actor.h"
#include "creatures/items/ItemTools.h"

#include <utility>

ActorEquipmentSlot& ActorEquipment::getSlot(EquipmentType pType) {
    // Has to follow the numeric order of `EquipmentType`, unlike `slots()`. A value past the sixth
    // makes `at` throw.
    const std::array byType{&weapon, &helmet, &armor, &boots, &ring, &amulet};
    return *byType.at(static_cast<size_t>(pType));
}

std::vector<ItemData> ActorEquipment::getDataForSave() const {
    std::vector<ItemData> items;
    for (const ActorEquipmentSlot* slot : slots()) {
        if (slot->data) items.push_back(*slot->data);
    }
    return items;
}

void ActorEquipment::load(const std::vector<ItemData>& pItems) {
    for (const ItemData& item : pItems) {
        for (ActorEquipmentSlot* slot : slots()) {
            // An item with an unknown id is dropped, and of two items for one slot the later
            // stays.
            if (slot->type == item.type && AssetManager::items.find(item.id)) slot->data = item;
        }
    }
}

void Actor::takeItems(Actor& pFrom, bool pTakeWeapons) {
    if (!equipment || !pFrom.equipment) return;
    for (ActorEquipmentSlot* theirs : pFrom.equipment->slots()) {
        if (theirs->isEmpty() || (theirs->type == EquipmentType::Weapon && !pTakeWeapons)) continue;
        ActorEquipmentSlot& ours = equipment->getSlot(theirs->type);
        if (ours.data && !ItemTools::isBetter(*theirs->data, *ours.data)) continue;
        // The item moves and is not copied, and whatever the looter held there before is lost.
        ours.data = std::exchange(theirs->data, std::nullopt);
        statsDirty = true;
    }
}

const ItemAsset& Actor::getWeaponAsset() const {
    const bool isArmed = equipment && equipment->weapon.data;
    const ItemAsset* held = isArmed ? AssetManager::items.find(equipment->weapon.data->id) : nullptr;
    // An id that the library lacks counts as unarmed.
    return held ? *held : *stats->defaultWeaponAsset;
}
