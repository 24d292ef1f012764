/*
 * Picks the building that a creature will head for. `findNewBuildingTarget` hands houses, sites,
 * ruins and the mine to helpers of their own and passes other targets on to the search through the
 * city's zones. Searches that collect several candidates do so in one shared vector, which each of
 * them clears first, so they must not be nested or run on two threads at once. Within reach means
 * on the same island; no path is worked out here.
 */
#include "creatures/tasks/ActorTool.h"

#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/regions/MapChunk.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/TileZone.h"
#include "world/tiles/WorldTile.h"

namespace {

/// Shared by the searches, none of which calls another while it is filled.
std::vector<Building*> possible_buildings;

Building* anyCandidate() {
    return possible_buildings.empty() ? nullptr : ListExtensions::GetRandom(possible_buildings);
}

bool canWalkTo(const Actor& pActor, const Building& pBuilding) {
    return pBuilding.currentTile->isSameIsland(*pActor.currentTile);
}

// Takes the city by mutable reference because the shuffle works on the city's own list. Nothing
// may rely on the order of that list.
Building* findHouse(const Actor& pActor, City& pCity) {
    ListExtensions::ShuffleOne(pCity.buildings);
    for (Building* house : pCity.buildings) {
        // Passes over buildings that house nobody, are still being built or lie in ruins.
        if (house->stats->housing == 0 || house->data.underConstruction || house->isRuin()) continue;
        if (canWalkTo(pActor, *house)) return house;
    }
    return nullptr;
}

Building* findSite(const Actor& pActor, City& pCity) {
    Building* site = pCity.getBuildingToBuild();
    if (!site || site->tiles.empty()) return nullptr;
    // Reach is judged from the construction tile, where the worker will stand, and not from the
    // building's own tile.
    const WorldTile* workplace = site->getConstructionTile();
    return workplace && workplace->isSameIsland(*pActor.currentTile) ? site : nullptr;
}

// Collects the ruins of all the city's zones before drawing one, whereas `findNewTargetInZones`
// stops at the first zone that has something.
Building* findRuin(const City& pCity) {
    possible_buildings.clear();
    for (const TileZone* zone : pCity.zones) {
        possible_buildings.insert(possible_buildings.end(), zone->ruins.begin(), zone->ruins.end());
    }
    return anyCandidate();
}

// Considers the one mine that the city names. If that lies on another island the result is null,
// and no second mine is tried.
Building* findMine(const Actor& pActor, const City& pCity) {
    Building* mine = pCity.getBuildingType(BuildingType::Mine);
    return mine && canWalkTo(pActor, *mine) ? mine : nullptr;
}

// Gives a view of the zone's own list, not a copy, so the list must not change while the view is
// in use. A target without a list gives an empty view, and the search then finds nothing.
std::span<Building* const> sourcesIn(const TileZone& pZone, ActorTarget pTarget) {
    switch (pTarget) {
    case ActorTarget::Trees: return pZone.trees;
    case ActorTarget::FruitBush: return pZone.food;
    case ActorTarget::Gold: return pZone.gold;
    case ActorTarget::Stone: return pZone.stone;
    case ActorTarget::Ore: return pZone.ore;
    default: return {};
    }
}

// Only trees and fruit bushes can be bare. Gold, stone and ore pass whatever `haveResources` says.
bool isBare(const Building& pSource) {
    const ResourceType type = pSource.stats->resourceType;
    return (type == ResourceType::Tree || type == ResourceType::Fruits) && !pSource.haveResources;
}

// Appends without clearing, because it runs once for each chunk; the caller empties the vector
// beforehand.
void gatherOfType(const MapChunk& pChunk, BuildingType pType) {
    for (const KingdomObjects& group : pChunk.objectsByKingdom()) {
        for (const Handle<BaseSimObject>& each : group.objects) {
            BaseSimObject* object = living(each);
            Building* building = object ? object->asBuilding() : nullptr;
            if (building && building->stats->kind == pType) possible_buildings.push_back(building);
        }
    }
}

} // namespace

namespace ActorTool {

Building* findNewBuildingTarget(const Actor& pActor, ActorTarget pTarget) {
    City* city = pActor.city.get();
    if (!city) return nullptr;
    // The zone search takes the first zone with a candidate, so the order of the zones decides
    // where the creature goes.
    ListExtensions::ShuffleOne(city->zones);

    switch (pTarget) {
    case ActorTarget::RandomHouseBuilding: return findHouse(pActor, *city);
    case ActorTarget::NewBuilding: return findSite(pActor, *city);
    case ActorTarget::Ruins: return findRuin(*city);
    case ActorTarget::Mine: return findMine(pActor, *city);
    default: return findNewTargetInZones(pActor, pTarget);
    }
}

Building* findNewTargetInZones(const Actor& pActor, ActorTarget pTarget) {
    if (!pActor.city) return nullptr;
    possible_buildings.clear();
    for (const TileZone* zone : pActor.city->zones) {
        for (Building* source : sourcesIn(*zone, pTarget)) {
            // A source whose tile is already targeted is left out, so that two creatures do not
            // set off for the same one.
            if (source->currentTile->targetedBy || isBare(*source) || !canWalkTo(pActor, *source)) continue;
            possible_buildings.push_back(source);
        }
        // With no candidate in the first zone, three in the second and ten in the third, the draw
        // is among the three.
        if (!possible_buildings.empty()) break;
    }
    return anyCandidate();
}

Building* findBuildingType(const Actor& pActor, BuildingType pType) {
    possible_buildings.clear();
    for (const MapChunk* chunk : Toolbox::getAllChunksFromTile(*pActor.currentTile)) gatherOfType(*chunk, pType);

    ListExtensions::Shuffle(possible_buildings);
    // After the shuffle, the first hit from the back is a random building among those within
    // reach.
    const auto inReach = std::find_if(possible_buildings.rbegin(), possible_buildings.rend(),
                                      [&](const Building* pBuilding) { return canWalkTo(pActor, *pBuilding); });
    // Reach is a preference, not a condition. If one of four candidates is on the island, that one
    // is taken; if none is, any of the four may be. Null means that nothing of the type is around.
    return inReach != possible_buildings.rend() ? *inReach : anyCandidate();
}

Docks* getDockTradeTarget(const Actor& pActor) {
    TileIsland* water = pActor.currentTile->island();
    if (!water || water->docks.empty() || !pActor.kingdom) return nullptr;
    // Shuffles the water's own list, so that the first dock to pass the tests below is a random
    // one of those that suit.
    ListExtensions::Shuffle(water->docks);
    for (const Handle<Docks>& handle : water->docks) {
        Docks* docks = handle.get();
        // The handle may have lost its dock. The boat's home dock and ruined docks are no trading
        // partners.
        if (!docks || &docks->building == pActor.homeBuilding.get() || docks->building.isRuin()) continue;
        // A dock that no city keeps trades with nobody.
        const City* city = docks->building.city.get();
        if (city && !pActor.kingdom->isEnemy(city->kingdom)) return docks;
    }
    return nullptr;
}

} // namespace ActorTool
