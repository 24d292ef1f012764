/*
 * Owns the definition tables and fills them in two passes. The first has each library make its own
 * rows and enters it in `list`; the second turns ids that rows hold into pointers to rows of other
 * tables, which works only once those tables are full.
 */
#include "assets/AssetManager.h"

#include "assets/ProjectileAsset.h"
#include "assets/ResourceAsset.h"
#include "assets/TerraformOptions.h"
#include "assets/civilisation/BannerGenerator.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorJob.h"
#include "assets/creatures/ActorStats.h"
#include "assets/creatures/ActorTrait.h"
#include "assets/items/ItemAffixes.h"
#include "assets/items/ItemLibrary.h"
#include "assets/items/ItemMaterials.h"
#include "creatures/items/ItemGenerator.h"
#include "powers/PowerLibrary.h"

namespace AssetManager {

RaceLibrary raceLibrary;
ActorStatsLibrary unitStats;
ActorTraitLibrary traits;
ActorJobLibrary jobs;
PowerLibrary powers;
ItemLibrary items;
ItemPrefixLibrary items_prefix;
ItemSuffixLibrary items_suffix;
ItemWeaponMaterialLibrary items_material_weapon;
ItemArmorMaterialLibrary items_material_armor;
ItemAccessoryMaterialLibrary items_material_accessory;
ResourceLibrary resources;
TerraformList terraform;
ProjectileLibrary projectiles;

void add(BaseAssetLibrary& pLibrary, std::string_view pId) {
    pLibrary.init();
    list.push_back(&pLibrary);
    pLibrary.id = pId;
}

void init() {
    // A filled registry doubles as the mark that this has already run; a second pass would make
    // every row again and leave earlier pointers on replaced records.
    if (!list.empty()) return;
    add(raceLibrary, "race");
    add(unitStats, "units");
    add(traits, "traits");
    add(jobs, "jobs");
    add(powers, "powers");
    add(items, "items");
    add(items_prefix, "items_prefix");
    add(items_suffix, "items_suffix");
    add(items_material_weapon, "items_material_weapon");
    add(items_material_armor, "items_material_armor");
    // The registry id differs from the variable's name here, so log lines name this table
    // "items_material_jewelry".
    add(items_material_accessory, "items_material_jewelry");
    add(resources, "resources");
    add(terraform, "terraform");
    add(projectiles, "projectiles");

    unitStats.resolveIds();
    // Looks up terraform presets, so it has to follow the filling of `terraform`.
    projectiles.resolveIds();
    // `find` logs nothing, so an item whose `projectile` matches no row quietly gets a null
    // pointer.
    for (ItemAsset* item : items.list) item->projectileAsset = projectiles.find(item->projectile);
    ItemGenerator::init();
    BannerGenerator::loadBannersFromResources();
}

} // namespace AssetManager
