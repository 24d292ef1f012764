// The tables of the materials that weapons, armour and accessories are made of.
#pragma once

#include "assets/items/ItemAsset.h"

/// Materials are listed from the weakest to the strongest.
class ItemWeaponMaterialLibrary : public ItemAssetLibrary {
public:
    void init() override;
};

class ItemArmorMaterialLibrary : public ItemAssetLibrary {
public:
    void init() override;
};

class ItemAccessoryMaterialLibrary : public ItemAssetLibrary {
public:
    void init() override;
};
