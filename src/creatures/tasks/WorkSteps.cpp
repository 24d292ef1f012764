// The steps of a citizen's work: building, clearing up, farming, gathering and carrying home.
#include "assets/AssetManager.h"
#include "assets/ResourceAsset.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "creatures/tasks/ActorTool.h"
#include "creatures/tasks/TaskSteps.h"
#include "render/sound/Sfx.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

using enum StepResult;

namespace {

// Both amounts are fixed, unlike those of bushes and deposits, and are credited per run of the
// step, whatever the size of the tree or crop.
constexpr int WOOD_PER_TREE = 3;
constexpr int FOOD_PER_HARVEST = 2;

constexpr float MINE_ENTER_SHAKE_SECONDS = 0.5f;
constexpr float MINE_LEAVE_SHAKE_SECONDS = 0.01f;
// Rolled once for each way out in getMinerals, so about one trip in twenty costs the miner 5
// points of damage.
constexpr float MINE_ACCIDENT_CHANCE = 0.05f;
constexpr float MINE_ACCIDENT_DAMAGE = 5;

// Null gives false, so callers can pass an unset tile target and follow the pointer once the
// answer is true.
bool isField(const WorldTile* pTile) {
    return pTile && pTile->Type().IsType(*TileTypeShortcut::field);
}

// Only stone and ore are told apart, and every other type counts as gold, so a new kind of deposit
// needs its own case. The views point to string literals and stay valid after the deposit is gone.
std::string_view yieldOf(const Building& pDeposit) {
    switch (pDeposit.stats->resourceType) {
    case ResourceType::Stone: return "stone";
    case ResourceType::Ore: return "ore";
    default: return "gold";
    }
}

// Draws from the mine's pool, with a second draw for a miner whose first find is stone. The second
// result stands even if it is stone again: were half the draws stone, a miner would bring it up a
// quarter of the time. Both draws rely on a pool that is not empty.
const ResourceAsset& digUp(const Actor& pMiner) {
    static const ResourceAsset* const stone = AssetManager::resources.get("stone");
    const auto& pool = AssetManager::resources.poolMine;
    const ResourceAsset* find = ListExtensions::GetRandom(pool);
    if (find == stone && pMiner.haveTrait(Trait::miner)) find = ListExtensions::GetRandom(pool);
    return *find;
}

} // namespace

namespace TaskSteps {

// Each run adds one unit of work. The site is looked up anew each time, because it may have been
// finished or ruined since the last blow, and either one fails the step.
StepResult buildTile(Actor& pActor) {
    Sfx::play("hammer1", pActor.currentPosition.x, pActor.currentPosition.y);
    Building* site = pActor.buildingTarget.get();
    if (!site || site->isRuin() || !site->data.underConstruction) return Failed;
    site->updateBuild(1);
    pActor.punchTargetAnimation(site->currentTile->posV3());
    return Continue;
}

StepResult buildRoad(Actor& pActor) {
    if (WorldTile* tile = pActor.tileTarget) {
        world().createRoad(*tile);
        pActor.punchTargetAnimation(tile->posV3());
    }
    return Continue;
}

StepResult removeRuins(Actor& pActor) {
    // With no ruin left to clear, the cleaner simply goes on.
    Building* building = pActor.tileTarget ? pActor.tileTarget->building : nullptr;
    if (building && building->isRuin()) building->startRemove(true);
    return Continue;
}

// One run puts out the whole zone around the actor, not just a single tile. The zone's counter
// spares the walk over its tiles when nothing burns, and the step ends either way.
StepResult removeFire(Actor& pActor) {
    const TileZone& zone = *pActor.currentTile->zone;
    if (zone.tilesOnFire < 1) return Ended;
    for (WorldTile* tile : zone.tiles) {
        if (!tile->data.fire) continue;
        tile->stopFire();
        // The building has a fire of its own to be stopped, besides that of the tile.
        if (tile->building) tile->building->stopFire();
    }
    return Ended;
}

StepResult makeField(Actor& pActor) {
    WorldTile* tile = pActor.tileTarget;
    // The ground is tested again on arrival, since it may have changed or been built on while the
    // farmer walked.
    if (!tile || !tile->Type().canBeFarmField || tile->building) return Failed;
    world().terraformTile2(*tile, *TileTypeShortcut::field, *TerraformPreset::flash);
    return Continue;
}

// The crop is itself a building, so a field that already carries one is refused. harvest later
// finds the crop through the same tile's building pointer.
StepResult plantCrops(Actor& pActor) {
    static const BuildingAsset& seedling = *BuildingLibrary::get("0wheat");
    if (!isField(pActor.tileTarget) || pActor.tileTarget->building) return Failed;
    world().addBuilding(seedling, *pActor.tileTarget);
    return Continue;
}

StepResult harvest(Actor& pActor) {
    // Without a crop there is nothing to reap, and the farmer goes on; only green wheat sends it away.
    Building* crop = isField(pActor.tileTarget) ? pActor.tileTarget->building : nullptr;
    if (!crop || crop->stats->resourceType != ResourceType::Wheat) return Continue;
    // A crop that can still be upgraded has not reached its last stage and is left standing.
    if (crop->canBeUpgraded()) return Failed;
    crop->startDestroyBuilding(true);
    pActor.inventory.add("food", FOOD_PER_HARVEST);
    return Ended;
}

StepResult chopTree(Actor& pActor) {
    if (!pActor.buildingTarget) return Failed;
    pActor.buildingTarget->chopTree();
    pActor.inventory.add("wood", WOOD_PER_TREE);
    return Continue;
}

StepResult collectFruits(Actor& pActor) {
    Building* bush = pActor.buildingTarget.get();
    if (bush && !bush->isRuin()) {
        bush->extractResources();
        pActor.inventory.add("food", 1);
    }
    return Continue;
}

// The city's open tasks decide which kinds come into question, each with the same chance however
// many tasks it has. With gold 5 and ore 1, either is drawn half the time.
StepResult goToDeposit(Actor& pActor) {
    if (!pActor.city) return Failed;

    const CityTasks& tasks = pActor.city->tasks;
    InlineList<ActorTarget, 3> wanted;
    if (tasks.gold > 0) wanted.push_back(ActorTarget::Gold);
    if (tasks.stone > 0) wanted.push_back(ActorTarget::Stone);
    if (tasks.ore > 0) wanted.push_back(ActorTarget::Ore);
    if (wanted.empty()) return Failed;

    // Only the drawn kind is searched for. If none is found the step fails, without trying the
    // other kinds.
    Building* deposit = ActorTool::findNewTargetInZones(pActor, ListExtensions::GetRandom(wanted));
    if (!deposit) return Failed;
    pActor.goToBuilding(*deposit);
    return Continue;
}

StepResult mineDeposit(Actor& pActor) {
    if (Building* deposit = living(pActor.buildingTarget)) {
        // Named first: the last load may turn the deposit into rubble.
        const std::string_view resource = yieldOf(*deposit);
        // The load is whatever the deposit gives up, not a fixed amount as with trees.
        pActor.inventory.add(resource, deposit->extractResources());
    }
    return Continue;
}

StepResult stayInMine(Actor& pActor) {
    Building* mine = living(pActor.buildingTarget);
    if (!mine) return Failed;
    pActor.stayInBuilding(*mine);
    mine->startShake(MINE_ENTER_SHAKE_SECONDS);
    return Continue;
}

// The miner leaves the building before anything else happens, so an accident strikes it outside.
// The find is added last, and a miner killed by the accident brings nothing home.
StepResult getMinerals(Actor& pActor) {
    Building* mine = living(pActor.buildingTarget);
    if (!mine) return Failed;
    pActor.exitHouse();
    mine->startShake(MINE_LEAVE_SHAKE_SECONDS);

    if (Toolbox::randomChance(MINE_ACCIDENT_CHANCE)) {
        pActor.getHit(MINE_ACCIDENT_DAMAGE, true, AttackType::Other, mine);
        if (!pActor.isAlive()) return Failed;
    }
    pActor.inventory.add(digUp(pActor).id, 1);
    return Continue;
}

// Ore is taken from the city's storage, but the metal goes into the actor's own bag and reaches
// the city only when it is unloaded. The test for at least one ore keeps this step from driving
// the store below zero.
StepResult convertOre(Actor& pActor) {
    if (!pActor.city || pActor.city->data.storage.get("ore") <= 0) return Failed;
    pActor.city->data.storage.change("ore", -1);
    pActor.inventory.add("metals", 1);
    return Continue;
}

// Goes on whether or not an item was made, and also without a city.
StepResult makeItem(Actor& pActor) {
    if (pActor.city) pActor.city->tryProduceItem(pActor);
    return Continue;
}

StepResult unloadResources(Actor& pActor) {
    City* city = pActor.city.get();
    if (!city) return Failed;
    ActorBag& bag = pActor.inventory;
    if (!bag.resource.empty()) {
        city->data.storage.change(bag.resource, bag.amount);
        // Cleared only after the city has been credited, as the resource name and the amount are
        // read from the bag itself.
        bag.empty();
    }
    city->updateMaxStorage();
    return Continue;
}

} // namespace TaskSteps
