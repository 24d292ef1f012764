/*
 * Turns the written rows into linked templates that can be looked up by name. `init` registers
 * every row first and only then replaces the names inside the rows with pointers. `dict` and
 * `list` both point into `templates`, so that vector must not grow, shrink or be reordered
 * afterwards.
 */
#include "assets/buildings/BuildingLibrary.h"

#include "assets/AssetManager.h"
#include "assets/ProjectileAsset.h"
#include "assets/buildings/BuildingMapIcon.h"
#include "assets/buildings/BuildingTable.h"
#include "platform/core/StringMap.h"
#include "platform/storage/Resources.h"
#include "powers/PowerLibrary.h"
#include "world/tiles/TileType.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace BuildingLibrary {

namespace {

/// In the order of `BuildingType`.
constexpr std::array<std::string_view, BUILDING_TYPE_COUNT> TYPE_NAMES = {
    "", "bonfire", "well", "statue", "docks", "mine", "barracks", "temple", "house", "hall", "fruits", "crops"};

std::vector<BuildingAsset> templates;
StringMap<const BuildingAsset*> dict;
StringMap<BuildingMapIcon> mapIcons;

BuildingType kindOf(std::string_view pType) {
    // The position found is the enum value, so "well" at position 2 becomes the enumerator with
    // value 2.
    const auto found = std::find(TYPE_NAMES.begin(), TYPE_NAMES.end(), pType);
    assert(found != TYPE_NAMES.end());
    return static_cast<BuildingType>(found - TYPE_NAMES.begin());
}

void resolveLinks(BuildingAsset& pTemplate) {
    pTemplate.kind = kindOf(pTemplate.type);
    pTemplate.ruinsTemplate = get(pTemplate.ruins);
    // Read only when the flag is on, because the last stage of a chain can still hold a name
    // copied from the stage before.
    if (pTemplate.canBeUpgraded) pTemplate.upgradeTemplate = get(pTemplate.upgradeTo);
    for (const std::string& name : pTemplate.canBePlacedOnlyOn) pTemplate.allowedTiles.push_back(TileType::get(name));
    pTemplate.transformTilesToType = TileType::getGen(pTemplate.transformTilesTo);
    pTemplate.towerProjectile = AssetManager::projectiles.find(pTemplate.tower_projectile);
    pTemplate.spawnPixelPower = AssetManager::powers.find(pTemplate.spawnPixelType);
}

void loadMapIcon(BuildingAsset& pTemplate) {
    const std::string folder = "buildingsMini/";
    if (!Resources::exists(folder + pTemplate.mapIconId)) pTemplate.mapIconId = "default";
    const Sprite* sprite = Resources::sprite(folder + pTemplate.mapIconId);
    // Rows with the same icon id share one icon, since `try_emplace` builds it only for a new id.
    pTemplate.mapIcon = &mapIcons.try_emplace(pTemplate.mapIconId, sprite).first->second;
}

} // namespace

void init() {
    if (!templates.empty()) return;
    templates = BuildingTable::make();
    for (const BuildingAsset& asset : templates) {
        assert(!dict.contains(asset.name));
        dict[asset.name] = &asset;
        list.push_back(&asset);
    }
    // Needs its own pass: "tree" names "tree_dead", a row below it that must already be in `dict`.
    for (BuildingAsset& asset : templates) {
        resolveLinks(asset);
        loadMapIcon(asset);
    }
}

const BuildingAsset* get(std::string_view pName) {
    const auto found = dict.find(pName);
    return found == dict.end() ? nullptr : found->second;
}

} // namespace BuildingLibrary
