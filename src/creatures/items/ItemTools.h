// What an item is worth: the sum of its material, its kind, its prefix and its suffix.
#pragma once

#include "creatures/items/ItemData.h"

struct ItemValues {
    BaseStats stats;
    int value = 0;
    ItemQuality quality = ItemQuality::Normal;
};

namespace ItemTools {

/// An unknown part adds nothing.
ItemValues calcItemValues(const ItemData& pItem);
/// Of strictly higher value.
bool isBetter(const ItemData& pItem, const ItemData& pThan);

/// What items of that slot are made of.
const ItemAssetLibrary& getItemMaterialLibrary(EquipmentType pType);
/// The text key of "weapon", "armour" or "accessory".
std::string_view getItemClass(EquipmentType pType);

} // namespace ItemTools
