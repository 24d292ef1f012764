// The parts that an item is made of: its kind, its material, a prefix and a suffix. An item is the sum of the four.
#pragma once

#include "assets/AssetLibrary.h"
#include "assets/BaseStats.h"
#include "platform/storage/Resources.h"

struct ProjectileAsset;

// Saves hold the numbers of the slots and of the qualities.
enum class EquipmentType { Weapon, Helmet, Armor, Boots, Ring, Amulet };

constexpr EquipmentType lastValue(EquipmentType) {
    return EquipmentType::Amulet;
}

enum class ItemQuality { Junk, Normal, Rare, Epic, Legendary };
enum class WeaponType { Melee, Range };

struct ItemAsset : Asset {
    BaseStats baseStats;
    int equipment_value = 0;
    /// An item has the highest quality among its parts, unless one of them is junk.
    ItemQuality quality = ItemQuality::Normal;
    /// A kind's pool of prefixes and suffixes; or the pools, separated by commas, that a prefix or suffix is in.
    std::string pool;

    // Kinds.
    /// What it may be made of. An id that its slot's material library lacks never matches.
    std::vector<std::string> materials;
    WeaponType attackType = WeaponType::Melee;
    /// The animation of a strike: "effects/slashes/slash_" and this name.
    std::string slash;
    SpriteList slashFrames;
    std::string projectile;
    /// Nothing for a weapon that shoots nothing.
    const ProjectileAsset* projectileAsset = nullptr;

    // Materials.
    /// The level that a city needs to work it.
    int level = 1;
    int cost_gold = 0;
    std::string cost_resource_id_1 = "none";
    int cost_resource_1 = 0;
    std::string cost_resource_id_2 = "none";
    int cost_resource_2 = 0;

    // Prefixes and suffixes.
    /// Its weight in the draw: the higher, the more common.
    int rarity = 1;

    void setCost(int pGold, std::string_view pResource1, int pAmount1, std::string_view pResource2 = "none",
                 int pAmount2 = 0);
};

using ItemAssetLibrary = AssetLibrary<ItemAsset>;
