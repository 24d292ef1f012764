/*
 * Adds up an item from its four parts, each looked up by the id that the item stores. Nothing is
 * kept between calls, so `isBetter` reckons both items afresh, and it compares their value alone:
 * stats and quality have no say.
 */
#include "creatures/items/ItemTools.h"

#include "assets/AssetManager.h"
#include "assets/items/ItemAffixes.h"
#include "assets/items/ItemLibrary.h"
#include "assets/items/ItemMaterials.h"

#include <algorithm>

namespace {

bool isAccessory(EquipmentType pType) {
    return pType == EquipmentType::Ring || pType == EquipmentType::Amulet;
}

void addPart(ItemValues& pSum, const ItemAsset* pPart) {
    if (!pPart) return;
    // Junk sticks: Normal and then Rare gives Rare, but one Junk part makes the whole item Junk,
    // whatever comes before or after it.
    const bool isJunk = pSum.quality == ItemQuality::Junk || pPart->quality == ItemQuality::Junk;
    pSum.quality = isJunk ? ItemQuality::Junk : std::max(pSum.quality, pPart->quality);
    pSum.stats.addStats(pPart->baseStats);
    pSum.value += pPart->equipment_value;
}

} // namespace

ItemValues ItemTools::calcItemValues(const ItemData& pItem) {
    ItemValues sum;
    addPart(sum, getItemMaterialLibrary(pItem.type).get(pItem.material));
    addPart(sum, AssetManager::items.get(pItem.id));
    addPart(sum, AssetManager::items_prefix.get(pItem.prefix));
    addPart(sum, AssetManager::items_suffix.get(pItem.suffix));
    return sum;
}

bool ItemTools::isBetter(const ItemData& pItem, const ItemData& pThan) {
    return calcItemValues(pItem).value > calcItemValues(pThan).value;
}

const ItemAssetLibrary& ItemTools::getItemMaterialLibrary(EquipmentType pType) {
    if (pType == EquipmentType::Weapon) return AssetManager::items_material_weapon;
    if (isAccessory(pType)) return AssetManager::items_material_accessory;
    // Helmets, armour and boots share one library.
    return AssetManager::items_material_armor;
}

std::string_view ItemTools::getItemClass(EquipmentType pType) {
    if (pType == EquipmentType::Weapon) return "item_class_weapon";
    return isAccessory(pType) ? "item_class_accessory" : "item_class_armor";
}
