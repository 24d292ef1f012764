/*
 * Chooses a plant for a tile and puts it there if the zone and the ground allow it.
 * MapBox::tryGrowTree takes the caller's template or asks plantFor, which goes by the tile type
 * and hands sand over to plantForSand. The checks then run in order, for room in the zone, the
 * plant's own chance and a buildable place, and the first that fails ends the attempt without a
 * trace.
 */
#include "world/processes/TreeGrowth.h"

#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "persistence/GameStats.h"
#include "world/Globals.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

#include <algorithm>

namespace {

constexpr int TREES_IN_THIN_WOOD = 2;
constexpr float BARREN_SAND_CHANCE = 0.7f;

bool hasWater(const TileZone* pZone) {
    return pZone->tilesWithWater > 0;
}

/// Palms by the water and cacti far from it, with bare sand between.
const BuildingAsset* plantForSand(const TileZone& pZone) {
    static const BuildingAsset* const palm = BuildingLibrary::get("palm");
    static const BuildingAsset* const cacti = BuildingLibrary::get("cacti");

    // Three cases: a zone with water gets a palm in about 30 percent of calls, a zone that touches
    // one with water gets nothing, and any other gets a cactus in about 30 percent.
    const bool isShore = hasWater(&pZone);
    if (!isShore && std::any_of(pZone.neighboursAll.begin(), pZone.neighboursAll.end(), hasWater)) return nullptr;
    if (Toolbox::randomChance(BARREN_SAND_CHANCE)) return nullptr;
    return isShore ? palm : cacti;
}

const BuildingAsset* plantFor(const WorldTile& pTile, bool pOnStart) {
    static const BuildingAsset* const fruitBush = BuildingLibrary::get("fruit_bush");
    static const BuildingAsset* const tree = BuildingLibrary::get("tree");
    static const BuildingAsset* const pine = BuildingLibrary::get("pine");

    const TileType* type = &pTile.Type();
    // Grass gives a bush only when pOnStart is set; otherwise it falls through to null and nothing
    // grows.
    if (type == TileTypeShortcut::grass && pOnStart) return fruitBush;
    if (type == TileTypeShortcut::forest) return tree;
    if (type == TileTypeShortcut::forest_soil_frozen) return pine;
    if (type == TileTypeShortcut::sand) return plantForSand(*pTile.zone);
    return nullptr;
}

// Only fruit and tree plants have a limit. A plant of any other resource type never finds the zone
// full.
bool isFull(const TileZone& pZone, ResourceType pKind) {
    if (pKind == ResourceType::Fruits) return countOf(pZone.food) > Globals::maxBushesInZone;
    return pKind == ResourceType::Tree && countOf(pZone.trees) > Globals::maxTreesInZone;
}

} // namespace

bool isThinlyWooded(const TileZone& pZone) {
    return countOf(pZone.trees) <= TREES_IN_THIN_WOOD;
}

void MapBox::tryGrowTree(WorldTile& pTile, bool pOnStart, bool pSfx, bool pRandomChance,
                         const BuildingAsset* pTemplate) {
    // A ruin does not end the attempt here; canBuildFrom still has its say below.
    if (pTile.building && !pTile.building->isRuin()) return;
    // A template skips the match between plant and ground, but not the zone limit or the building
    // check.
    const BuildingAsset* plant = pTemplate ? pTemplate : plantFor(pTile, pOnStart);
    if (!plant || isFull(*pTile.zone, plant->resourceType)) return;
    if (pRandomChance && !Toolbox::randomChance(plant->treeRandomChance)) return;
    if (!canBuildFrom(pTile, *plant)) return;

    addBuilding(*plant, pTile, nullptr, /*pCheckForBuild=*/false, pSfx);
    // Counts whatever was planted, bushes and cacti included.
    ++GameStats::data.treesGrown;
}
