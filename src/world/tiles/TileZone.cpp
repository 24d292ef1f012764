/*
 * Keeps running answers about one zone, so that questions about its terrain need no scan of the
 * tiles. `retypeTile` feeds the tile lists and counters, and `addBuilding` files a building in one
 * list by its present kind. A tile type changed without `retypeTile` would leave the lists and
 * counters wrong.
 */
#include "world/tiles/TileZone.h"

#include "civilisation/buildings/Building.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/ZoneCalculator.h"

TileZone::TileZone() : tileTypes(TileType::COUNT) {}

std::vector<WorldTile*>& TileZone::tilesOfType(const TileType& pType) {
    return tileTypes[pType.index];
}

const std::vector<WorldTile*>& TileZone::tilesOfType(const TileType& pType) const {
    return tileTypes[pType.index];
}

bool TileZone::goodForExpansion() const {
    using namespace TileTypeShortcut;
    return !haveTiles(*lava0) && !haveTiles(*lava1) && !haveTiles(*lava2) && !haveTiles(*lava3);
}

bool TileZone::haveBuildingOf(const City& pCity) const {
    return std::any_of(buildings.begin(), buildings.end(),
                       [&](const Building* pBuilding) { return !pBuilding->isRuin() && pBuilding->city == &pCity; });
}

void TileZone::setCity(Handle<City> pCity) {
    city = pCity;
    world().zoneCalculator->setDirty(*this, true);
}

// A building with several tiles here is filed once. If its kind has changed since, it must be
// removed first, or it stands in two lists.
void TileZone::addBuilding(Building& pBuilding) {
    std::vector<Building*>& list = listFor(pBuilding);
    if (!listContains(list, &pBuilding)) list.push_back(&pBuilding);
}

void TileZone::removeBuilding(const Building& pBuilding) {
    // From every list: it may have died or changed its template since it was filed.
    for (std::vector<Building*>* list : {&buildings, &ruins, &trees, &stone, &ore, &gold, &food, &wheat}) {
        removeFirst(*list, &pBuilding);
    }
}

// `pOld` must be the type under which the tile is filed, or null if it is not filed yet. One pit,
// neither liquid nor ground, leaves 63 of 64 ground tiles, and `canPlaceCityHere` fails.
void TileZone::retypeTile(WorldTile& pTile, const TileType* pOld, const TileType& pNew) {
    if (pOld) {
        removeFirst(tilesOfType(*pOld), &pTile);
        tilesWithWater -= pOld->liquid;
        tilesWithGround -= pOld->ground;
        tilesForFarms -= pOld->canBeFarmField;
    }
    tilesOfType(pNew).push_back(&pTile);
    tilesWithWater += pNew.liquid;
    tilesWithGround += pNew.ground;
    tilesForFarms += pNew.canBeFarmField;
}

std::vector<Building*>& TileZone::listFor(const Building& pBuilding) {
    // Tested before the resource, so a ruin is not filed among usable resources.
    if (pBuilding.isRuin()) return ruins;
    switch (pBuilding.stats->resourceType) {
    case ResourceType::Tree: return trees;
    case ResourceType::Stone: return stone;
    case ResourceType::Ore: return ore;
    case ResourceType::Gold: return gold;
    case ResourceType::Fruits: return food;
    case ResourceType::Wheat: return wheat;
    case ResourceType::None: break;
    }
    return buildings;
}
