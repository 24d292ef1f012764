// The registry of the definition tables. To read one, include this and the header of its record.
#pragma once

#include <string_view>
#include <vector>

class ActorJobLibrary;
class ActorStatsLibrary;
class ActorTraitLibrary;
class BaseAssetLibrary;
class ItemAccessoryMaterialLibrary;
class ItemArmorMaterialLibrary;
class ItemLibrary;
class ItemPrefixLibrary;
class ItemSuffixLibrary;
class ItemWeaponMaterialLibrary;
class PowerLibrary;
class ProjectileLibrary;
class RaceLibrary;
class ResourceLibrary;
class TerraformList;

namespace AssetManager {

extern RaceLibrary raceLibrary;
extern ActorStatsLibrary unitStats;
extern ActorTraitLibrary traits;
extern ActorJobLibrary jobs;
extern PowerLibrary powers;
extern ItemLibrary items;
extern ItemPrefixLibrary items_prefix;
extern ItemSuffixLibrary items_suffix;
extern ItemWeaponMaterialLibrary items_material_weapon;
extern ItemArmorMaterialLibrary items_material_armor;
extern ItemAccessoryMaterialLibrary items_material_accessory;
extern ResourceLibrary resources;
extern TerraformList terraform;
extern ProjectileLibrary projectiles;

/// The libraries that have been filled, in that order.
inline std::vector<BaseAssetLibrary*> list;

/// Fills every library, once for the whole run.
void init();

/// Fills a library and only then gives it its registry id, so whatever it logs while filling names "ASSET_LIBRARY".
void add(BaseAssetLibrary& pLibrary, std::string_view pId);

} // namespace AssetManager
