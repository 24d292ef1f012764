// Where a creature is going, and the path that it plans to get there.
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "devtools/overlays/PathFindingVisualiser.h"
#include "world/DebugConfig.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/paths/AStarFinder.h"
#include "world/paths/PathfinderTools.h"
#include "world/paths/RegionPathFinder.h"
#include "world/regions/MapRegion.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/TileZone.h"

namespace {

using Corridor = std::vector<Handle<MapRegion>>;

void lockRegion(MapRegion& pRegion, Corridor& pCorridor) {
    if (!std::exchange(pRegion.usedByPathLock, true)) pCorridor.emplace_back(pRegion);
}

/// A boat needs room, and so gets the regions beside its route as well.
void lockCorridor(const std::vector<MapRegion*>& pRoute, bool pWiden, Corridor& pCorridor) {
    for (MapRegion* region : pRoute) lockRegion(*region, pCorridor);
    if (!pWiden) return;
    for (const MapRegion* region : pRoute) {
        for (MapRegion* neighbour : region->neighbours) lockRegion(*neighbour, pCorridor);
    }
}

/// No further than the nearest of the region's tiles, reckoned as `Toolbox::DistTile` reckons.
float distanceToExtent(const WorldTile& pFrom, const ShoreRegion& pShore) {
    const int dx = std::max({pShore.minX - pFrom.x, 0, pFrom.x - pShore.maxX});
    const int dy = std::max({pShore.minY - pFrom.y, 0, pFrom.y - pShore.maxY});
    return Toolbox::Dist(0, 0, static_cast<float>(dx), static_cast<float>(dy));
}

/// Judged by one random tile of each. A region whose every tile lies as far as the nearest so far cannot win, and is
/// passed over without its tile being looked at; it still takes its draw.
MapRegion* nearestShore(const WorldTile& pFrom) {
    TileIsland* water = pFrom.island();
    if (!water) return nullptr;

    MapRegion* nearest = nullptr;
    float nearestDistance = 0;
    for (const ShoreRegion& shore : water->shore()) {
        const int pick = ListExtensions::rnd.range(0, shore.tileCount);
        if (nearest && distanceToExtent(pFrom, shore) >= nearestDistance) continue;
        const float distance = Toolbox::DistTile(pFrom, *shore.region->tiles[pick]);
        if (nearest && distance >= nearestDistance) continue;
        nearest = shore.region;
        nearestDistance = distance;
    }
    return nearest;
}

} // namespace

ExecuteEvent Actor::planPath(WorldTile* pTarget) {
    pathTarget = pTarget;
    current_path.clear();
    current_path_global.clear();
    if (!pTarget || (stats->isBoat && !pTarget->isGoodForBoat())) return ExecuteEvent::False;
    if (isInAir()) {
        current_path.push_back(pTarget);
        return ExecuteEvent::True;
    }

    if (!PathfinderTools::tryToGetSimplePath(*currentTile, *pTarget, current_path, *stats)) current_path.clear();
    world().pathVisualiser->showPath(nullptr, current_path);
    if (current_path.empty()) {
        if (!currentTile->isSameIsland(*pTarget)) return ExecuteEvent::False;
        if (!searchPath(*pTarget)) return ExecuteEvent::True;
    }
    std::reverse(current_path.begin(), current_path.end());
    setTileTarget(pTarget);
    return ExecuteEvent::True;
}

/// False when the regions settle the matter: there is no way, or the target is a single step.
bool Actor::searchPath(WorldTile& pTarget) {
    const bool useCorridor = DebugConfig::isOn(DebugOption::UseGlobalPathLock);
    if (useCorridor) {
        RegionPathFinder& finder = *world().regionPathFinder;
        const PathFinderResult route = finder.getGlobalPath(*currentTile, pTarget);
        if (route == PathFinderResult::SamePlace) current_path.push_back(&pTarget);
        if (route != PathFinderResult::PathFound) return false;
        lockCorridor(finder.globalPath, stats->isBoat, current_path_global);
    }

    world().calcPath(*currentTile, pTarget, current_path,
                     {.water = stats->waterCreature, .boat = stats->isBoat, .useGlobalPathLock = useCorridor});
    for (const Handle<MapRegion>& region : current_path_global) region->usedByPathLock = false;
    return true;
}

void Actor::goTo(WorldTile& pTile) {
    setTileTarget(&pTile);
    planPath(&pTile);
}

void Actor::setTileTarget(WorldTile* pTile) {
    if (tileTarget && tileTarget->targetedBy == this) tileTarget->targetedBy = nullptr;
    tileTarget = pTile;
    if (pTile) pTile->targetedBy = this;
}

ExecuteEvent Actor::followObject(BaseSimObject* pObject) {
    if (pObject && pObject->isAlive()) return calculatePathToObject(*pObject);
    taskFailure();
    return ExecuteEvent::False;
}

ExecuteEvent Actor::calculatePathToObject(BaseSimObject& pTarget) {
    if (stats->waterCreature && !currentTile->isSameIsland(*pTarget.currentTile)) {
        clearTasks();
        return ExecuteEvent::False;
    }

    const ExecuteEvent answer = planPath(pTarget.currentTile);
    if (answer == ExecuteEvent::False) {
        cancelEverything();
        if (!listContains(targetsToIgnore, &pTarget)) targetsToIgnore.emplace_back(pTarget);
    }
    return answer;
}

void Actor::swimToIsland() {
    const MapRegion* shore = nearestShore(*currentTile);
    if (shore && planPath(ListExtensions::GetRandom(shore->tiles)) == ExecuteEvent::True) return;

    const TileZone* zone = ListExtensions::GetRandom(currentTile->zone->neighbours);
    moveTo(*ListExtensions::GetRandom(zone->tiles));
}

bool Actor::isInCityIsland() const {
    return city && city->getTile() && city->getTile()->isSameIsland(*currentTile);
}
