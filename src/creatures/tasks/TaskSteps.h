// The parts of the task interpreter: what the steps do, by topic, and where they then send the creature.
#pragma once

#include "creatures/tasks/ActorTask.h"

class Actor;

enum class StepResult {
    /// The step's wait and target follow.
    Continue,
    /// The next step follows at the next decision, without this one's wait or target.
    Ended,
    Failed,
};

namespace TaskSteps {

// Building, farming and gathering (WorkSteps.cpp).
StepResult buildTile(Actor& pActor);
StepResult buildRoad(Actor& pActor);
StepResult removeRuins(Actor& pActor);
StepResult removeFire(Actor& pActor);
StepResult makeField(Actor& pActor);
StepResult plantCrops(Actor& pActor);
StepResult harvest(Actor& pActor);
StepResult chopTree(Actor& pActor);
StepResult collectFruits(Actor& pActor);
StepResult goToDeposit(Actor& pActor);
StepResult mineDeposit(Actor& pActor);
StepResult stayInMine(Actor& pActor);
StepResult getMinerals(Actor& pActor);
StepResult convertOre(Actor& pActor);
StepResult makeItem(Actor& pActor);
StepResult unloadResources(Actor& pActor);

// Food, mating and shelter (LifeSteps.cpp).
StepResult checkHunger(Actor& pActor);
StepResult eatGrass(Actor& pActor);
StepResult eatFlowers(Actor& pActor);
StepResult eatPlant(Actor& pActor);
StepResult collectHerbs(Actor& pActor);
StepResult hunt(Actor& pActor);
StepResult checkReproduction(Actor& pActor);
StepResult mate(Actor& pActor);
StepResult makeBaby(Actor& pActor);
StepResult stayInHouse(Actor& pActor);
StepResult stayInBuilding(Actor& pActor);
StepResult randomSwim(Actor& pActor);
StepResult pollinate(Actor& pActor);
/// Puts the hunter level with its prey, and just in front of it.
void standBefore(Actor& pHunter, const Actor& pPrey);

// Settling, and crossing the water (JourneySteps.cpp).
StepResult settlerSameIsland(Actor& pActor);
StepResult settlerCheckBoat(Actor& pActor);
StepResult settle(Actor& pActor);
StepResult checkSettlerAction(Actor& pActor);
StepResult checkForTaxi(Actor& pActor);
StepResult checkForTaxiAttacker(Actor& pActor);
/// Both fail unless the creature's request has a boat that is taking passengers on.
StepResult goToTaxi(Actor& pActor);
StepResult embarkIntoTaxi(Actor& pActor);

// Where to go (TaskTargets.cpp).
/// False when there is nowhere to go, which fails the task.
bool goToTarget(Actor& pActor, const ActorSubTask& pStep);
bool randomVillageWalk(Actor& pActor);

} // namespace TaskSteps
