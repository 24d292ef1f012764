/*
 * Builds the table of item kinds by inheritance, from templates down to the kinds that items use.
 * The equipment is defined first, because the weapon templates descend from "_equipment". Slash
 * frames are loaded only after both groups are complete, when each kind has its final slash name,
 * inherited or its own. Down the chain materials pile up, while a pool, a slash name or a block of
 * stats replaces the inherited one.
 */
#include "assets/items/ItemLibrary.h"

#include <initializer_list>

namespace {

using Ids = std::initializer_list<const char*>;

const Ids METALS = {"copper", "bronze", "silver", "iron", "steel", "mythril", "adamantine"};

// Appends without looking for duplicates. A sword ends up with 17 entries: leather and seven
// metals inherited, then wood, stone and the seven metals again.
void addMaterials(ItemAsset& pKind, Ids pMaterials) {
    pKind.materials.insert(pKind.materials.end(), pMaterials.begin(), pMaterials.end());
}

} // namespace

std::string_view ItemLibrary::getEquipmentID(EquipmentType pType) {
    switch (pType) {
    case EquipmentType::Weapon: return "weapon";
    case EquipmentType::Helmet: return "helmet";
    case EquipmentType::Armor: return "armor";
    case EquipmentType::Boots: return "boots";
    case EquipmentType::Ring: return "ring";
    case EquipmentType::Amulet: return "amulet";
    }
    // Reached only if pType holds a number outside the enum, and gives an empty view.
    return {};
}

void ItemLibrary::init() {
    defineEquipment();
    defineWeapons();
    for (ItemAsset* item : list) {
        // Tools, equipment and accessories set no slash, so they are skipped and keep their frames
        // empty.
        if (!item->slash.empty()) item->slashFrames = Resources::sheet("effects/slashes/slash_" + item->slash);
    }
}

void ItemLibrary::defineEquipment() {
    define("_tool", [](ItemAsset&) {});
    clone("pickaxe", "_tool");
    clone("hoe", "_tool");

    define("_equipment", [](ItemAsset& i) {
        i.pool = "equipment";
        addMaterials(i, {"leather"});
        addMaterials(i, METALS);
    });
    clone("armor", "_equipment");
    clone("boots", "_equipment");
    clone("helmet", "_equipment");

    define("_accessory", [](ItemAsset& i) {
        i.pool = "equipment";
        addMaterials(i, {"bone"});
        addMaterials(i, METALS);
    });
    clone("ring", "_accessory");
    clone("amulet", "_accessory");
}

// Every weapon inherits leather and the metals from "_equipment", and most add the metals once more.
void ItemLibrary::defineWeapons() {
    define("_weapon", "_equipment", [](ItemAsset& i) { i.slash = "base"; });
    // "_weapon" still carries the pool "equipment", so both families must set their own, or
    // weapons would draw the prefixes of armor.
    define("_melee", "_weapon", [](ItemAsset& i) { i.pool = "melee"; });
    define("_range", "_weapon", [](ItemAsset& i) {
        i.pool = "range";
        i.attackType = WeaponType::Range;
    });

    define("base", "_melee", [](ItemAsset& i) { i.slash = "base"; });
    define("hands", "_melee", [](ItemAsset& i) { i.slash = "punch"; });
    define("jaws", "_melee", [](ItemAsset& i) { i.slash = "jaws"; });
    define("claws", "_melee", [](ItemAsset& i) { i.slash = "claws"; });
    define("snowball", "_range", [](ItemAsset& i) {
        i.slash = "punch";
        // Assigns the whole block, so stats set in a parent would be lost, not added to.
        i.baseStats = {.crit = 10, .damageCritMod = 0.5f, .range = 22};
        i.projectile = "snowball";
    });

    define("bow", "_range", [](ItemAsset& i) {
        i.projectile = "arrow";
        i.slash = "bow";
        addMaterials(i, {"wood"});
        addMaterials(i, METALS);
        i.baseStats = {.crit = 10, .damageCritMod = 0.5f, .range = 22};
    });
    define("staff", "_melee", [](ItemAsset& i) { addMaterials(i, {"wood"}); });
    define("sword", "_melee", [](ItemAsset& i) {
        i.slash = "sword";
        addMaterials(i, {"wood", "stone"});
        addMaterials(i, METALS);
        i.baseStats = {.damage = 1, .attackSpeed = 40};
    });
    define("axe", "_melee", [](ItemAsset& i) {
        i.slash = "axe";
        addMaterials(i, {"wood", "stone"});
        addMaterials(i, METALS);
        i.baseStats = {.attackSpeed = 20};
    });
    define("hammer", "_melee", [](ItemAsset& i) {
        i.slash = "hammer";
        addMaterials(i, {"wood", "stone"});
        addMaterials(i, METALS);
        // A negative value slows the strike, and the material adds to it: a stone hammer has -10
        // and -10, so -20.
        i.baseStats = {.targets = 1, .attackSpeed = -10};
    });
    define("spear", "_melee", [](ItemAsset& i) {
        i.slash = "spear";
        addMaterials(i, {"wood", "stone"});
        addMaterials(i, METALS);
        i.baseStats = {.range = 1, .attackSpeed = 15};
    });
}
