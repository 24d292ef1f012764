// The table of item kinds: tools, equipment, accessories and weapons, each with the materials that it may be made of.
#pragma once

#include "assets/items/ItemAsset.h"

#include <string>
#include <string_view>
#include <vector>

class ItemLibrary : public ItemAssetLibrary {
public:
    const std::vector<std::string> weapons_id_melee = {"sword", "axe", "spear", "hammer"};
    const std::vector<std::string> weapons_id_range = {"bow"};

    void init() override;

    /// The kind that goes in a slot. "weapon" is no kind: the caller chooses one.
    static std::string_view getEquipmentID(EquipmentType pType);

private:
    void defineEquipment();
    void defineWeapons();
};
