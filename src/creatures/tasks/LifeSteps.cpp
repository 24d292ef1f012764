// The steps of a creature's own life: grazing, hunting, mating and taking shelter.
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "creatures/components/Bee.h"
#include "creatures/tasks/TaskSteps.h"
#include "world/ListExtensions.h"
#include "world/tiles/WorldTile.h"

using enum StepResult;

namespace {

// Passed to eat by the flower, fruit and crop steps, five times what grass gives, so a grazer has
// to crop more tiles for the same total.
constexpr int FULL_MEAL = 100;
constexpr int GRASS_MEAL = 20;
constexpr int GRASS_REGROW_TICKS = 90;

/// Hunters spare the young.
constexpr int GAME_MIN_AGE = 3;
constexpr float PREY_DEPTH_GAP = 0.001f;

constexpr float MATING_RETRY_SECONDS = 20;

// Lists the meal tasks this species' diet allows, in a fixed order. The order has to stay the same
// between calls, because checkHunger keeps only an index into the list. The tasks are looked up
// once and shared by all creatures.
InlineList<const ActorTask*, 5> mealsOf(const ActorStats& pSpecies) {
    static const ActorTask* const fruits = ActorTask::get("eat_fruits");
    static const ActorTask* const flowers = ActorTask::get("eat_flowers");
    static const ActorTask* const crops = ActorTask::get("eat_crops");
    static const ActorTask* const grass = ActorTask::get("eat_grass");
    static const ActorTask* const meat = ActorTask::get("hunting_attack");

    InlineList<const ActorTask*, 5> meals;
    if (pSpecies.diet_berries) meals.push_back(fruits);
    if (pSpecies.diet_flowers) meals.push_back(flowers);
    if (pSpecies.diet_crops) meals.push_back(crops);
    if (pSpecies.diet_grass) meals.push_back(grass);
    // Both meat diets share one entry, so a species that eats everything fills exactly the five
    // places of the list.
    if (pSpecies.diet_meat || pSpecies.diet_meat_insect) meals.push_back(meat);
    return meals;
}

/// Crops the target tile, if it is still of that kind.
bool graze(Actor& pActor, bool TileType::*pKind, int pRegrowTicks) {
    WorldTile* tile = pActor.tileTarget;
    // The tile may have changed since it was chosen, so its kind is checked again here, before
    // anything is eaten.
    if (!tile || !(tile->Type().*pKind)) return false;
    tile->eatGreens(pRegrowTicks);
    pActor.nibble();
    return true;
}

} // namespace

namespace TaskSteps {

StepResult checkHunger(Actor& pActor) {
    // Hunger counts down from fed to starving. With a maxHunger of 100, a creature at 50 goes on
    // with its task and one at 49 looks for a meal.
    if (pActor.data.hunger >= pActor.stats->maxHunger / 2) return Continue;
    const auto meals = mealsOf(*pActor.stats);
    if (meals.empty()) return Continue;

    // Successive meals rotate through the diet. With fruits and grass the index goes 0, 1, and the
    // 2 left behind is set back to 0 at the next hungry check.
    if (pActor.diet_index >= countOf(meals)) pActor.diet_index = 0;
    // This replaces the running task, hence Ended: the interpreter must not apply this step's wait
    // or target to the new one.
    pActor.setTask(*meals[pActor.diet_index++]);
    return Ended;
}

StepResult eatGrass(Actor& pActor) {
    // Grazing comes first, so a tile that is gone or no longer grass feeds nobody.
    if (!graze(pActor, &TileType::grass, GRASS_REGROW_TICKS)) return Failed;
    pActor.eat(GRASS_MEAL);
    return Continue;
}

StepResult eatFlowers(Actor& pActor) {
    if (!graze(pActor, &TileType::flowers, 0)) return Failed;
    pActor.eat(FULL_MEAL);
    return Continue;
}

StepResult eatPlant(Actor& pActor) {
    Building* plant = living(pActor.buildingTarget);
    if (!plant) return Failed;
    // A fruit building without resources gives no meal, yet the step still continues.
    if (plant->stats->kind == BuildingType::Fruits && plant->haveResources) {
        plant->extractResources();
        pActor.eat(FULL_MEAL);
    } else if (plant->stats->kind == BuildingType::Crops) {
        plant->startDestroyBuilding(true);
        pActor.eat(FULL_MEAL);
    }
    return Continue;
}

StepResult collectHerbs(Actor& pActor) {
    if (!graze(pActor, &TileType::grass, GRASS_REGROW_TICKS)) return Failed;
    pActor.inventory.add("food", 1);
    return Continue;
}

StepResult hunt(Actor& pActor) {
    Actor* prey = pActor.findMeatSource(GAME_MIN_AGE);
    if (!prey) {
        // The walk is ordered before the failure is reported. Ending a task does not stop
        // movement, so the creature still wanders off.
        randomVillageWalk(pActor);
        return Failed;
    }

    pActor.actorTarget = prey;
    // Out of range it only closes in. Either way the step continues, so its own wait and target
    // still apply.
    if (pActor.isInAttackRange(*prey)) {
        standBefore(pActor, *prey);
        pActor.tryToAttack(*prey);
    } else {
        pActor.followObject(prey);
    }
    return Continue;
}

void standBefore(Actor& pHunter, const Actor& pPrey) {
    // Only the height changes. Prey at y 10 puts the hunter at 9.999, with x left as it was.
    pHunter.currentPosition.y = pPrey.currentPosition.y - PREY_DEPTH_GAP;
    // The next step has to match the new position, or it would still hold a point from before the
    // shift.
    pHunter.nextStepPosition = pHunter.currentPosition;
    pHunter._positionDirty = true;
}

StepResult checkReproduction(Actor& pActor) {
    if (pActor.timerReproduction.isActive || !pActor.stats->procreate) return Continue;
    if (pActor.checkSexyTime()) return Ended;
    // Only a failed attempt starts the timer, and until it runs out this check lets the task pass
    // straight on.
    pActor.timerReproduction.startTimer(MATING_RETRY_SECONDS);
    return Continue;
}

StepResult mate(Actor& pActor) {
    return living(pActor.actorTarget) ? Ended : Failed;
}

StepResult makeBaby(Actor& pActor) {
    Actor* partner = living(pActor.actorTarget);
    if (!partner) return Failed;
    pActor.makeBaby(*partner);
    return Ended;
}

StepResult stayInHouse(Actor& pActor) {
    Building* house = pActor.buildingTarget.get();
    // The creature's tile target must carry this very house, so a building target alone does not
    // let it in.
    if (!house || !pActor.tileTarget || pActor.tileTarget->building != house) return Failed;
    pActor.stayInBuilding(*house);
    return Ended;
}

StepResult stayInBuilding(Actor& pActor) {
    Building* building = living(pActor.buildingTarget);
    if (!building) return Failed;
    pActor.stayInBuilding(*building);
    return Continue;
}

StepResult randomSwim(Actor& pActor) {
    InlineList<WorldTile*, 8> water;
    for (WorldTile* tile : pActor.currentTile->neighboursAll) {
        if (tile->Type().liquid) water.push_back(tile);
    }
    // With no liquid tile around, it stays where it is and the step still ends normally.
    if (!water.empty()) pActor.moveTo(*ListExtensions::GetRandom(water));
    return Ended;
}

StepResult pollinate(Actor& pActor) {
    Bee* bee = pActor.getComponent<Bee>();
    if (!bee) return Failed;
    bee->updateBee();
    return Ended;
}

} // namespace TaskSteps
