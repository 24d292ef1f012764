// Makes items, each with a prefix and a suffix drawn by their rarity.
#pragma once

#include "creatures/items/ActorEquipment.h"

namespace ItemGenerator {

/// Once the prefix and suffix libraries are filled.
void init();

/// Replaces what the slot held. `pWhere` and `pWho` name the maker's kingdom and the maker.
void generateItem(const ItemAsset& pItem, std::string_view pMaterial, ActorEquipmentSlot& pSlot, int pYear,
                  std::string_view pWhere = "", std::string_view pWho = "");

} // namespace ItemGenerator
