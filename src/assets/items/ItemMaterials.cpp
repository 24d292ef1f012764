// The materials of items. A row reads: id, city level, value, stats; then its cost in gold and in resources.
#include "assets/items/ItemMaterials.h"

namespace {

// The quality stays at Normal, so a material never raises the quality of an item; only a prefix or
// a suffix does.
ItemAsset material(const char* pId, int pLevel, int pValue, const BaseStats& pStats) {
    ItemAsset row;
    row.id = pId;
    row.level = pLevel;
    row.equipment_value = pValue;
    row.baseStats = pStats;
    return row;
}

} // namespace

// The chained setCost relies on add handing back the stored row, since a price set on a copy would
// be lost. The ids must match those in the kinds' material lists. There is no "leather" here, so
// the leather that weapons inherit finds no row.
void ItemWeaponMaterialLibrary::init() {
    add(material("wood", 1, 1, {.damage = 1, .attackSpeed = 1})).setCost(1, "wood", 1);
    // Stone hits harder than wood at the same city level but is slower: a stone sword has damage 1
    // + 3 = 4 and attack speed 40 - 10 = 30.
    add(material("stone", 1, 10, {.damage = 3, .speed = -2, .attackSpeed = -10})).setCost(1, "stone", 1);
    add(material("copper", 2, 10, {.damage = 3, .attackSpeed = 2})).setCost(1, "metals", 1);
    add(material("bronze", 3, 15, {.damage = 4, .attackSpeed = 5})).setCost(5, "metals", 1);
    add(material("silver", 4, 20, {.damage = 5, .attackSpeed = 8})).setCost(10, "metals", 1);
    add(material("iron", 5, 30, {.damage = 6, .crit = 5, .attackSpeed = 10})).setCost(15, "metals", 2);
    add(material("steel", 6, 40, {.damage = 7, .speed = 1, .crit = 5, .attackSpeed = 10})).setCost(20, "metals", 3);
    add(material("mythril", 7, 50, {.damage = 8, .crit = 5, .attackSpeed = 10})).setCost(50, "metals", 4);
    add(material("adamantine", 8, 70, {.damage = 10, .speed = 1, .crit = 15, .attackSpeed = 15}))
        .setCost(100, "metals", 5);
}

// The seven metals have the same levels, values and main numbers in all three tables: 3 for
// copper, rising by one to 8 for mythril, then 10 for adamantine. Change one table and the others
// fall out of step.
void ItemArmorMaterialLibrary::init() {
    add(material("leather", 1, 5, {.speed = 1, .armor = 2, .dodge = 5})).setCost(5, "leather", 1);
    add(material("copper", 2, 10, {.armor = 3})).setCost(5, "metals", 1);
    add(material("bronze", 3, 15, {.armor = 4})).setCost(5, "metals", 1);
    add(material("silver", 4, 20, {.armor = 5})).setCost(10, "metals", 1);
    add(material("iron", 5, 30, {.armor = 6})).setCost(15, "metals", 2);
    add(material("steel", 6, 40, {.armor = 7})).setCost(20, "metals", 3);
    add(material("mythril", 7, 50, {.armor = 8})).setCost(50, "metals", 4);
    add(material("adamantine", 8, 70, {.armor = 10})).setCost(100, "metals", 5);
}

// Accessories also cost gems, so both resource pairs are filled; the other tables leave the second
// at "none".
void ItemAccessoryMaterialLibrary::init() {
    // The material is "bone" but the resource that pays for it is "bones".
    add(material("bone", 1, 5, {.diplomacy = 2})).setCost(5, "bones", 1, "gems", 1);
    add(material("copper", 2, 10, {.diplomacy = 3})).setCost(5, "metals", 1, "gems", 1);
    add(material("bronze", 3, 15, {.diplomacy = 4})).setCost(10, "metals", 1, "gems", 1);
    add(material("silver", 4, 20, {.diplomacy = 5})).setCost(15, "metals", 2, "gems", 1);
    add(material("iron", 5, 30, {.diplomacy = 6})).setCost(20, "metals", 3, "gems", 2);
    add(material("steel", 6, 40, {.diplomacy = 7})).setCost(20, "metals", 3, "gems", 3);
    add(material("mythril", 7, 50, {.diplomacy = 8})).setCost(50, "metals", 4, "gems", 4);
    add(material("adamantine", 8, 70, {.diplomacy = 10})).setCost(100, "metals", 5, "gems", 5);
}
