// Walks a creature through the steps of its task, one step a decision.
#include "creatures/Actor.h"
#include "creatures/tasks/TaskSteps.h"
#include "persistence/GameStats.h"
#include "world/Toolbox.h"

namespace {

// Carries out the action of one step and reports how the interpreter should go on. It neither sets
// the wait nor picks the step's target; updateTasks does both afterwards, and only on Continue.
StepResult perform(Actor& pActor, ActorState pState) {
    using enum ActorState;
    using namespace TaskSteps;

    switch (pState) {
    // These only pass the time; the creature's own step shows it nibbling or at work meanwhile.
    case Move:
    case Wait:
    case Eating:
    case EatingFlowers:
    case EatingGrass:
    case CollectResources: return StepResult::Continue;

    case BuildTile: return buildTile(pActor);
    case BuildRoad: return buildRoad(pActor);
    case RemoveRuins: return removeRuins(pActor);
    case RemoveFire: return removeFire(pActor);
    case MakeField: return makeField(pActor);
    case PlantCrops: return plantCrops(pActor);
    case Harvest: return harvest(pActor);
    case ChopTree: return chopTree(pActor);
    case CollectFruits: return collectFruits(pActor);
    case GoToDeposit: return goToDeposit(pActor);
    case MineDeposit: return mineDeposit(pActor);
    case StayInMine: return stayInMine(pActor);
    case GetMinerals: return getMinerals(pActor);
    case ConvertOre: return convertOre(pActor);
    case MakeItem: return makeItem(pActor);
    case UnloadResources: return unloadResources(pActor);
    // Adds one food each time the step is reached. Continue then leaves the step's wait and target
    // in force.
    case GetFish: pActor.inventory.add("food", 1); return StepResult::Continue;

    case CheckHunger: return checkHunger(pActor);
    case EatGrass: return eatGrass(pActor);
    case EatFlowers: return eatFlowers(pActor);
    case EatDone: return eatPlant(pActor);
    case CollectHerbs: return collectHerbs(pActor);
    case Hunting: return hunt(pActor);
    case CheckReproduction: return checkReproduction(pActor);
    case SexyTime: return mate(pActor);
    case MakeBaby: return makeBaby(pActor);
    case StayInHouse: return stayInHouse(pActor);
    case StayInBuilding: return stayInBuilding(pActor);
    case ExitHouse: pActor.exitHouse(); return StepResult::Continue;
    case RandomSwim: return randomSwim(pActor);
    case Pollinate: return pollinate(pActor);

    case CheckUnitAction: CommandMan::newCommandCivUnitAction(pActor, false); return StepResult::Ended;
    case BuildCity: return settle(pActor);
    case CheckSettlerAction: return checkSettlerAction(pActor);
    case SettlerSameIsland: return settlerSameIsland(pActor);
    case SettlerCheckBoat: return settlerCheckBoat(pActor);
    case CheckForTaxi: return checkForTaxi(pActor);
    case CheckForTaxiAttacker: return checkForTaxiAttacker(pActor);
    case GoToTaxi: return goToTaxi(pActor);
    case EmbarkIntoTaxi: return embarkIntoTaxi(pActor);

    // A task that reaches one of these states fails, since no action stands behind them.
    case Failure:
    case Nothing:
    case EatingFruits:
    case EatFruits:
    case MineRock:
    case ReturnToDocks:
    case CheckBoatLimit: break;
    }
    return StepResult::Failed;
}

} // namespace

// Each call moves the task on by one step at most. It picks the step, performs it, then sets the
// wait and the target.
void Actor::updateTasks() {
    if (!currentTask) return;
    timer_checkedTasks = GameStats::data.gameTime;

    // Without a current step the task has just begun, whatever the index says. A task of three
    // steps runs 0, 1 and 2, and the next call gets 3 and finishes it.
    const int next = subTask ? currentTaskIndex + 1 : 0;
    // A task with no steps at all ends here too, on its first call.
    if (next >= countOf(currentTask->sub_tasks)) return finishTask();

    const ActorSubTask& step = currentTask->sub_tasks[next];
    // The index and the step are stored before the action runs, because the action may start
    // another task and reset both. Stored afterwards, they would overwrite that fresh start.
    currentTaskIndex = next;
    subTask = &step;
    core.currentState = step.state;
    core._timeout_targets = 0;

    const StepResult result = perform(*this, step.state);
    // Nothing may be touched after this result: the creature may already hold a new task, as when
    // checkHunger has picked a meal.
    if (result == StepResult::Ended) return;
    // The action may have ended the task, or put another in its place.
    if (result == StepResult::Failed || !currentTask || !subTask) return taskFailure();

    // A wait of 2 with a random part of 3 gives between 2 and 5. The timer keeps this value even
    // if the target then fails, as taskFailure does not reset it.
    core.timer_action = step.wait + Toolbox::randomFloat(0, step.wait_random);
    if (!TaskSteps::goToTarget(*this, step)) taskFailure();
}
