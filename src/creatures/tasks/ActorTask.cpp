/*
 * Builds the table of tasks and ties the jobs to it. `Init` runs the four add functions, which
 * append tasks put together from small step helpers, and only then turns each job's list of names
 * into entries. An entry holds either a pointer into the table or a decision that is left until
 * the creature reaches it. Because of these pointers the table must be complete before the first
 * job is resolved and must not grow afterwards. The jobs themselves must be loaded before `Init`
 * runs, or they get no entries.
 */
#include "creatures/tasks/ActorTask.h"

#include "assets/AssetManager.h"
#include "assets/buildings/BuildingAsset.h"
#include "assets/creatures/ActorJob.h"

// Jobs keep pointers to the elements, so an append after `Init` could move them and leave those
// pointers dangling.
std::vector<ActorTask> ActorTask::list;

namespace {

using enum ActorState;
using To = ActorTarget;
using Steps = std::initializer_list<ActorSubTask>;

// The target stays `Null`. Without a second argument `wait` keeps the field's default of -1, which
// is not the same as passing 0.
ActorSubTask act(ActorState pState, float pWait = -1) {
    return {.state = pState, .wait = pWait};
}

// The second number comes on top of the first: rest(1, 3) lasts between 1 and 4 seconds.
ActorSubTask rest(float pSeconds, float pRandomSeconds = 0) {
    return {.state = Wait, .wait = pSeconds, .wait_random = pRandomSeconds};
}

// The state is left at its default, `Move`.
ActorSubTask walk(To pTarget, float pWait = -1) {
    return {.target = pTarget, .wait = pWait};
}

// Turns the shuffle off, so that builders start at the first tile that would do and not at a
// random one.
ActorSubTask walkToFirst(To pTarget) {
    return {.target = pTarget, .shuffleTiles = false};
}

/// Animals may dawdle before they set off.
ActorSubTask forage(To pTarget, BuildingType pType = BuildingType::None) {
    // `pType` matters only with the target `BuildingType`; grass and flowers leave it at `None`.
    return {.target = pTarget, .wait_random = 2, .buildingType = pType};
}

// The steps are copied into the task, so the braced list need not outlive the call. Names are not
// checked for duplicates: `get` would find only the earlier one.
void task(const char* pName, Steps pSteps) {
    ActorTask::list.push_back({.name = pName, .sub_tasks = pSteps});
}

void animatedTask(const char* pName, Steps pSteps) {
    ActorTask::list.push_back({.name = pName, .animation = true, .sub_tasks = pSteps});
}

// Most gathering tasks share one order: walk to the source, spend the time, take the yield, carry
// it to storage, unload. Taking comes before the walk to storage, so that there is something to
// unload.
void addWork() {
    const ActorSubTask toStorage = walk(To::Storage, 0);

    // A real task with no steps. Looking it up gives a valid pointer, unlike looking up an unknown
    // name.
    animatedTask("null", {});
    animatedTask("cleaning", {walk(To::Ruins), rest(0.5f), act(RemoveRuins)});
    animatedTask("put_out_fire", {walk(To::Fire), rest(1), act(RemoveFire)});
    animatedTask("wait", {rest(1, 3)});
    task("look_for_animals", {act(Hunting)});
    // The fixed waits add up to 14 seconds, 10 in the mine and 2 on either side of unloading, on
    // top of the walking.
    task("mine", {walk(To::Mine), act(StayInMine, 10), act(GetMinerals, 0), toStorage, rest(2), act(UnloadResources, 0),
                  rest(2)});
    // There is no walk to begin with: finding the deposit is left to the state `GoToDeposit`.
    animatedTask("mine_deposit", {act(GoToDeposit, 0), act(CollectResources, 8), act(MineDeposit, 0), toStorage,
                                  rest(2), act(UnloadResources, 0), rest(2)});
    // Needs no trip to storage, since it unloads at the building where the ore was converted.
    animatedTask("convert_ore",
                 {walk(To::RandomBuilding), rest(10), act(ConvertOre), rest(1), act(UnloadResources, 0), rest(2)});
    task("make_items", {walk(To::RandomHouseBuilding), act(StayInBuilding, 5), act(MakeItem), rest(1)});
    animatedTask("collect_fruits", {walk(To::FruitBush), act(CollectResources, 8), act(CollectFruits, 0), toStorage,
                                    rest(2), act(UnloadResources, 0), rest(2)});
    animatedTask("chop_trees", {walk(To::Trees), act(CollectResources, 8), act(ChopTree, 0), rest(1), toStorage,
                                act(UnloadResources, 3), rest(2)});
    animatedTask("collect_herbs", {walk(To::Grass), rest(2), act(CollectHerbs, 1), toStorage, rest(2),
                                   act(UnloadResources, 1), rest(2)});
    animatedTask("build_new_building", {walkToFirst(To::NewBuilding), rest(0.5f), act(BuildTile, 1)});
    animatedTask("build_road", {walkToFirst(To::NewRoad), rest(0.5f), act(BuildRoad, 0), rest(0.2f)});
    animatedTask("farming_make_field", {walk(To::FarmSoil), rest(2), act(MakeField, 0), rest(2)});
    animatedTask("plant_crops", {walk(To::FarmField), rest(5), act(PlantCrops, 0), rest(2)});
    animatedTask("harvest",
                 {walk(To::Wheat), rest(5), act(Harvest, 0), rest(2), toStorage, act(UnloadResources, 3), rest(2)});
}

void addWandering() {
    task("random_move", {walk(To::RandomTile), rest(2, 2)});
    task("follow_same_race", {walk(To::SameRaceActor), rest(2, 2)});
    // The stay lasts 10 to 40 seconds. `ExitHouse` has to close it, as the counterpart of
    // `StayInHouse`.
    task("stay_in_house", {walk(To::RandomHouseBuilding), act(StayInHouse), rest(10, 30), act(ExitHouse)});
    // Also the fallback of `strollInCity` in Jobs.cpp, which dereferences the lookup, so this name
    // must stay in the table.
    task("city_idle_walking", {walk(To::RandomBuilding), rest(4, 4), walk(To::RandomTile), rest(4, 4)});
    task("nomad_build_city", {walk(To::RandomTileForCity), rest(0.1f), act(BuildCity, 0)});
}

void addNeeds() {
    const ActorSubTask mate{.state = SexyTime, .wait = 2, .shake = true, .shakeTarget = true};

    // Eating is split in two: a step that takes the time, then one with no wait that finishes the
    // meal. Here that makes 2 seconds and then a rest of 4 to 8.
    task("eat_grass", {forage(To::Grass), act(EatingGrass, 2), act(EatGrass, 0), rest(4, 4)});
    task("eat_flowers", {forage(To::Flowers), act(EatingFlowers, 2), act(EatFlowers, 0), rest(4, 4)});
    task("eat_fruits", {forage(To::BuildingType, BuildingType::Fruits), act(Eating, 4), act(EatDone, 0), rest(4, 4)});
    task("eat_crops", {forage(To::BuildingType, BuildingType::Crops), act(Eating, 2), act(EatDone, 0), rest(4, 4)});
    task("hunting_attack", {walk(To::MeatSource)});
    task("pollinate", {act(Pollinate)});
    task("sexy_time", {walk(To::ActorTarget), rest(2), mate, act(MakeBaby, 2), rest(2)});
    task("random_swim", {act(RandomSwim, 0)});
    task("check_reproduction", {act(CheckReproduction, 0)});
    task("check_hunger", {act(CheckHunger, 0)});
    task("check_unit_action", {act(CheckUnitAction, 0)});
}

void addJourneys() {
    task("settler_same_island", {act(SettlerSameIsland, 0), act(CheckSettlerAction, 0)});
    task("settler_check_boat", {act(SettlerCheckBoat, 0), rest(1, 5), act(GoToTaxi, 0), act(EmbarkIntoTaxi, 0)});
    // `GoToTaxi` has to come before `EmbarkIntoTaxi`, which fails unless the boat is already
    // close.
    task("try_to_return_home", {act(CheckForTaxi, 0), rest(0.1f), walk(To::RandomTile), rest(1, 5), act(GoToTaxi, 0),
                                act(EmbarkIntoTaxi, 0)});
    task("check_warrior_transport", {act(CheckForTaxiAttacker, 0), rest(0.1f), walk(To::RandomTile), rest(1, 5),
                                     act(GoToTaxi, 0), act(EmbarkIntoTaxi, 0)});
}

// Five ids stand for decisions that `Actor::doJob` takes on the spot, and have no task in the
// table. Every other id must name a task, because `takeUp` dereferences the pointer.
JobEntry jobEntry(std::string_view pId) {
    if (pId == "find_golden_brain") return {.decision = JobDecision::FindGoldenBrain};
    if (pId == "find_city_job") return {.decision = JobDecision::FindCityJob};
    if (pId == "check_warrior_defender") return {.decision = JobDecision::CheckWarriorDefender};
    if (pId == "check_warrior_attacker") return {.decision = JobDecision::CheckWarriorAttacker};
    if (pId == "become_citizen") return {.decision = JobDecision::BecomeCitizen};
    return {.task = ActorTask::get(pId)};
}

} // namespace

void ActorTask::Init() {
    // A second run would append each task and each job entry again, and could move the tasks that
    // the jobs point at.
    if (!list.empty()) return;
    addWork();
    addWandering();
    addNeeds();
    addJourneys();

    for (ActorJob* job : AssetManager::jobs.list) {
        // Entries keep the order of the names, which is the order in which a creature works
        // through them. A name listed twice gives two entries, and so two turns in each round.
        for (const std::string& id : job->tasks) job->entries.push_back(jobEntry(id));
    }
}

// Compares names one after another, so callers in a hot path do better to keep the result, as the
// static locals in Jobs.cpp do.
const ActorTask* ActorTask::get(std::string_view pName) {
    for (const ActorTask& task : list) {
        if (task.name == pName) return &task;
    }
    Log::info("NO TASK DEFINED: {}", pName);
    return nullptr;
}
