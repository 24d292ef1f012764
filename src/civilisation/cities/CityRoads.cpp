// Roads: a city plans them between its buildings, and its road builders lay them tile by tile.
#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "world/Config.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/paths/AStarFinder.h"
#include "world/tiles/TileTypeShortcut.h"

namespace {

constexpr int ROADS_PER_BUILDING = 2;
constexpr int LONGEST_ROAD = 20;

bool wantsRoad(const Building& pBuilding) {
    return pBuilding.stats->buildRoadTo && !pBuilding.currentTile->Type().liquid;
}

} // namespace

void City::makeRoadsBuildings(const Building& pBuilding) {
    if (!roadTilesToBuild.empty() || !wantsRoad(pBuilding)) return;

    WorldTile& home = *pBuilding.currentTile;
    std::vector<WorldTile*> ends;
    ListExtensions::ShuffleOne(buildings);
    for (const Building* other : buildings) {
        if (other != &pBuilding && wantsRoad(*other) && other->currentTile->isSameIsland(home)) {
            ends.push_back(other->currentTile);
        }
    }

    for (int road = 0; road < ROADS_PER_BUILDING && !ends.empty(); ++road) {
        WorldTile* end = Toolbox::getClosestTile(ends, home);
        removeFirst(ends, end);
        makeRoadBetween(*end, home);
    }
}

void City::makeRoadBetween(WorldTile& pFrom, WorldTile& pTo) {
    if (pFrom.roadIsland && pFrom.roadIsland == pTo.roadIsland) return;

    // A local list: a long path must leave nothing behind to be queued by the next call.
    std::vector<WorldTile*> path;
    world().calcPath(pFrom, pTo, path, {.road = true});
    if (countOf(path) > LONGEST_ROAD) return;

    for (WorldTile* tile : path) {
        if (tile->Type().road) continue;
        // Once the road reaches the target's network, the rest of the way is there already.
        if (tile != &pFrom && pFrom.roadIsland && tile->roadIsland == pTo.roadIsland) return;
        if (Config::fastCities) {
            world().createRoad(*tile);
        } else if (!listContains(roadTilesToBuild, tile)) {
            roadTilesToBuild.push_back(tile);
        }
    }
    world().makeTileChanged();
}

WorldTile* City::getRoadTileToBuild(Actor& /*pBuilder*/) {
    std::erase_if(roadTilesToBuild, [](const WorldTile* pTile) { return pTile->Type().road; });
    return roadTilesToBuild.empty() ? nullptr : roadTilesToBuild.front();
}

void MapBox::createRoad(WorldTile& pTile) {
    const TileType& ground = pTile.Type();
    const TileType* road = ground.road ? &ground : TileTypeShortcut::roadOn(ground);
    if (!road) {
        Log::info("missing road_{}", ground.name);
        road = TileTypeShortcut::road;
    }
    terraformTile2(pTile, *road, *TerraformPreset::road);
}
