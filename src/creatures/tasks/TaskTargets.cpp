// Sends a creature to the target of its step. Each function here answers false when there is nowhere to go.
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/tasks/ActorTool.h"
#include "creatures/tasks/TaskSteps.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/IslandsCalculator.h"
#include "world/tiles/TileZone.h"

namespace {

// Prey nearer than this is eaten at once, and at exactly this distance it is still followed.
constexpr float BITE_DISTANCE = 1;
/// How close to its elder a herd keeps, in tiles.
constexpr int HERD_RANGE = 5;

// The answer tells only whether there was a tile to go to, not whether the creature can get there.
bool walkTo(Actor& pActor, WorldTile* pTile) {
    if (pTile) CommandMan::newCommandMove(pActor, pTile, true);
    return pTile != nullptr;
}

/// The tile is the creature's target even when no way leads there.
bool claimAndWalkTo(Actor& pActor, WorldTile* pTile) {
    if (pTile) pActor.goTo(*pTile);
    return pTile != nullptr;
}

bool walkToBuilding(Actor& pActor, Building* pBuilding, bool pNewBuilding = false) {
    if (pBuilding) pActor.goToBuilding(*pBuilding, pNewBuilding);
    return pBuilding != nullptr;
}

bool walkToFire(Actor& pActor, City& pCity) {
    // Bringing a random zone to the front varies which burning zone is found first.
    ListExtensions::ShuffleOne(pCity.zones);
    for (const TileZone* zone : pCity.zones) {
        // The tile is any one of the burning zone, not necessarily one on fire.
        if (zone->tilesOnFire != 0) return walkTo(pActor, ListExtensions::GetRandom(zone->tiles));
    }
    // With nothing burning the creature gets no order to move, but the step succeeds and keeps its
    // wait. Only a city without zones fails it.
    return !pCity.zones.empty();
}

bool walkToCityTarget(Actor& pActor, City& pCity, const ActorSubTask& pStep) {
    // Kept as a function so that the search runs only after the city's counts have shown there is
    // work of that kind.
    const auto walkToWork = [&] { return claimAndWalkTo(pActor, ActorTool::findNewTile(pActor, pStep)); };

    switch (pStep.target) {
    case ActorTarget::Fire: return walkToFire(pActor, pCity);
    case ActorTarget::Home: return walkTo(pActor, pCity.getTile());
    case ActorTarget::Storage: {
        const Building* storage = pCity.getStorageNear(*pActor.currentTile);
        // A city without a storage to offer sends the creature to the city's own tile instead.
        return walkTo(pActor, storage ? storage->currentTile : pCity.getTile());
    }
    case ActorTarget::NewRoad:
    case ActorTarget::FarmSoil: return pCity.tasks.canBeFarms > 0 && walkToWork();
    // Nobody goes to sow while ripe wheat stands.
    case ActorTarget::FarmField: return pCity.tasks.farmFields > 0 && (pCity.tasks.wheats > 0 || walkToWork());
    // The count is checked first, which spares a search through the zones when no wheat stands.
    case ActorTarget::Wheat: return pCity.tasks.wheats > 0 && walkToWork();
    default:
        // The remaining targets are buildings. A dead city sends nobody to them, and only
        // NewBuilding sets the flag for a new building.
        return pCity.alive && walkToBuilding(pActor, ActorTool::findNewBuildingTarget(pActor, pStep.target),
                                             pStep.target == ActorTarget::NewBuilding);
    }
}

/// On the creature's island: the nearest to its capital, or without a capital any.
const TileZone* chooseCitySite(const Actor& pActor, std::vector<TileZone*>& pSites) {
    const City* capital = pActor.kingdom ? pActor.kingdom->capital.get() : nullptr;
    const TileZone* best = nullptr;
    float bestDistance = 0;

    ListExtensions::ShuffleOne(pSites);
    for (const TileZone* zone : pSites) {
        // The zone's first tile decides for the whole zone whether it lies on the creature's
        // island.
        if (!zone->goodForNewCity || !zone->tiles.front()->isSameIsland(*pActor.currentTile)) continue;
        // With no distance to compare, the first fitting zone wins, and the shuffle above keeps
        // that from always being the same one.
        if (!capital) return zone;
        const float distance = Toolbox::DistVec3(zone->centerTile->posV3(), capital->cityCenter);
        // The first candidate always passes because best is still empty. Of two at equal distance,
        // the earlier one stays.
        if (best && distance >= bestDistance) continue;
        best = zone;
        bestDistance = distance;
    }
    return best;
}

bool walkToCitySite(Actor& pActor) {
    std::vector<TileZone*>& sites = world().cityPlaceFinder->zones;
    // This comes before the check of the zone underfoot, so with no sites known even a creature on
    // good ground fails.
    if (sites.empty()) return false;
    // Already on a good site, it stays put and the step succeeds.
    if (world().goodForCity(*pActor.currentTile->zone)) return true;
    if (const TileZone* site = chooseCitySite(pActor, sites)) {
        return walkTo(pActor, ListExtensions::GetRandom(site->tiles));
    }
    // No site was found on the creature's own island, so it heads for a random tile of some ground
    // island.
    const TileIsland* land = world().islandsCalculator->getRandomIslandGround();
    return land && walkTo(pActor, land->getRandomTile());
}

bool follow(Actor& pActor, BaseSimObject* pObject) {
    if (pObject) pActor.followObject(pObject);
    return pObject != nullptr;
}

bool stalkPrey(Actor& pActor) {
    Actor* prey = pActor.findMeatSource();
    if (!prey) return false;
    // Stored before the distance is known, so later steps find the same prey whether it was
    // followed or eaten.
    pActor.actorTarget = prey;
    if (Toolbox::DistVec3(pActor.currentPosition, prey->currentPosition) >= BITE_DISTANCE) return follow(pActor, prey);
    // The hunter is lined up with the prey before eatActor is called on it.
    TaskSteps::standBefore(pActor, *prey);
    pActor.eatActor(*prey);
    return true;
}

bool chaseEnemy(Actor& pActor) {
    BaseSimObject* enemy = living(pActor.core.attackTarget);
    if (!enemy) return false;
    if (pActor.canChase(*enemy)) return follow(pActor, enemy);
    // An enemy that cannot be chased is added to the ignored targets, and the false answer then
    // ends the task.
    pActor.targetsToIgnore.emplace_back(enemy);
    return false;
}

/// The last on the island of its race that is no younger than itself, which may be the creature itself.
bool followElder(Actor& pActor) {
    TileIsland* island = pActor.currentTile->island();
    // A tile without an island has no herd to look through, so the step fails.
    if (!island) return false;

    island->actors.stir();
    const Actor* elder = island->actors.lastElder(*pActor.race, pActor.data.bornTime, *island);
    // The goal is a random tile in the square around the elder. If the elder is the creature
    // itself, it wanders around its own place.
    return elder && claimAndWalkTo(pActor, ActorTool::findTileAround(pActor, *elder->currentTile, HERD_RANGE));
}

} // namespace

namespace TaskSteps {

// Runs after the step's action, and only if that returned Continue. A false answer makes
// updateTasks fail the task.
bool goToTarget(Actor& pActor, const ActorSubTask& pStep) {
    using To = ActorTarget;

    switch (pStep.target) {
    case To::RandomTile: return claimAndWalkTo(pActor, ActorTool::getRandomRegionTile(pActor));
    case To::RandomBuilding: return randomVillageWalk(pActor);
    case To::RandomTileForCity: return walkToCitySite(pActor);
    case To::Grass:
    case To::Flowers: return claimAndWalkTo(pActor, ActorTool::findNewTile(pActor, pStep));
    case To::BuildingType: return walkToBuilding(pActor, ActorTool::findBuildingType(pActor, pStep.buildingType));

    case To::MeatSource: return stalkPrey(pActor);
    // If the target has died or gone since the last step, there is nothing to follow and the task
    // fails.
    case To::ActorTarget: return follow(pActor, living(pActor.actorTarget));
    case To::Enemy: return chaseEnemy(pActor);
    case To::SameRaceActor: return followElder(pActor);

    case To::Trees:
    case To::Ruins:
    case To::NewBuilding:
    case To::FruitBush:
    case To::Mine:
    case To::Gold:
    case To::Stone:
    case To::RandomHouseBuilding:
    case To::Fire:
    case To::Home:
    case To::Storage:
    case To::NewRoad:
    case To::FarmSoil:
    case To::FarmField:
    // All these targets need a city, so a creature without one fails here before any search.
    case To::Wheat: return pActor.city && walkToCityTarget(pActor, *pActor.city, pStep);

    // The rest send nobody anywhere: the step keeps only its wait.
    default: return true;
    }
}

bool randomVillageWalk(Actor& pActor) {
    WorldTile* tile = ActorTool::getRandomZoneTile(pActor);
    // There is no tile if the creature has no city, or if no dry one turned up.
    if (!tile) return false;
    if (tile->isSameIsland(*pActor.currentTile)) return walkTo(pActor, tile);
    const TileIsland* island = pActor.currentTile->island();
    // The village tile lies on another island, so the creature strolls on its own island instead.
    return island && walkTo(pActor, island->getRandomTile());
}

} // namespace TaskSteps
