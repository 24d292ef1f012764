// One step of a task at a time: what each state does as the step begins, and where each target sends the creature.
#include "assets/buildings/BuildingAsset.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "creatures/tasks/AiCommand.h"
#include "support/WildsTest.h"
#include "world/ListExtensions.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapRegion.h"
#include "world/tiles/TileZone.h"

#include <functional>

namespace {

// Outcomes are told apart by finding exactly this value in the creature's timer, so a step made
// for beginAgain() has to use it as its wait.
constexpr float STEP_WAIT = 5;

/// What became of the task after its one step began.
enum class Outcome {
    /// The step goes on for its wait.
    Waits,
    /// The step is over without its wait; the task goes on.
    Ends,
    // The creature is left with no task at all.
    Fails,
    /// The step put another task in this one's place.
    Replaced,
};

// The fixture runs a single step by calling updateTasks() directly, without letting time pass, and
// reads the result from the creature's task and timer. The base's members are made public here
// because the set-up functions further down are free functions that take the fixture as an
// argument.
class Steps : public WildsTest {
public:
    using WildsTest::map;
    using WildsTest::place;
    using WildsTest::spawn;

    Steps() {
        map.paint("deep_ocean", {0, 0, 16, 16});
        map.paint("grass_flowers", {30, 20, 1, 1});
        map.settle();
    }

    /// Begins the only step of a task made for the purpose, and tells what became of the task. The targets that the
    /// test gave the creature outlast the new task, which would otherwise forget them.
    Outcome begin(Actor& pActor, ActorState pState, ActorTarget pTarget = ActorTarget::Null) {
        // The step list is replaced in place, so a creature that still holds the probe from an
        // earlier call now points at the new step too.
        probe.sub_tasks = {{.state = pState, .target = pTarget, .wait = STEP_WAIT}};
        WorldTile* const tile = pActor.tileTarget;
        const Handle<Building> building = pActor.buildingTarget;
        const Handle<Actor> partner = pActor.actorTarget;
        const Handle<BaseSimObject> enemy = pActor.core.attackTarget;
        // The four targets are copied out before this call and put back after it. In the other
        // order the step would begin with nothing to eat, follow or fight.
        pActor.setTask(probe);
        pActor.setTileTarget(tile);
        pActor.buildingTarget = building;
        pActor.actorTarget = partner;
        pActor.core.attackTarget = enemy;
        return beginAgain(pActor);
    }

    /// The task that the actor has already been given.
    Outcome beginAgain(Actor& pActor) {
        // No frame runs between this call and the checks below, so the timer still holds what the
        // step left in it.
        pActor.updateTasks();
        // A missing task is tested first, since it would otherwise also differ from the probe and
        // be reported as Replaced.
        if (!pActor.currentTask) return Outcome::Fails;
        if (pActor.currentTask != &probe) return Outcome::Replaced;
        // Exact comparison of floats is sound here, because an untouched wait of 5 is copied and
        // not computed. Any other value means that the step set its own timer.
        return pActor.core.timer_action == STEP_WAIT ? Outcome::Waits : Outcome::Ends;
    }

    // Repeated calls put further sheep on the same tile, (20, 20), which is how some tests get two
    // creatures competing from one place.
    Actor& sheep() { return spawn("sheep", 20, 20); }

protected:
    // Creatures keep a pointer to this task, and the outcome is judged by comparing that address.
    // It is therefore a member that lasts for the whole test, not a local of begin().
    ActorTask probe{.name = "probe"};
};

// One row of the table is one test. The set-up builds the scene, the step is begun, its outcome is
// compared, and the last function then looks at what the step left behind.
struct StateCase {
    const char* name;
    ActorState state;
    /// Readies the creature and its surroundings. It is a sheep in a meadow unless this makes another.
    std::function<Actor&(Steps&)> setUp;
    // This is judged before any time has passed, so Waits says that the wait was set and not that
    // it ran out.
    Outcome outcome;
    /// What else must hold afterwards.
    std::function<bool(Actor&)> holds = [](Actor&) { return true; };
};

// Deriving from Steps lets a test hand itself to the row's set-up function, which needs the map
// and the spawning.
class States : public Steps, public testing::WithParamInterface<StateCase> {};

// It has no target tile, building or partner, so the same sheep serves both states that need
// nothing and states that must fail without their object.
Actor& plainSheep(Steps& pSteps) {
    return pSteps.sheep();
}

/// With the tile beside it, of that type, as its target.
std::function<Actor&(Steps&)> sheepFacing(const char* pTileType) {
    // The returned function keeps the pointer and not the text, so the name has to outlive the
    // table. The string literals used in the rows do.
    return [pTileType](Steps& pSteps) -> Actor& {
        Steps& steps = pSteps;
        steps.map.paint(pTileType, {21, 20, 1, 1});
        steps.map.settle();
        Actor& actor = steps.sheep();
        actor.setTileTarget(&steps.map.tile(21, 20));
        // A low, known hunger makes the gain visible: grass takes it from 10 to 30, flowers to
        // 100, and collecting herbs leaves it at 10.
        actor.data.hunger = 10;
        return actor;
    };
}

Actor& sheepAtABush(Steps& pSteps) {
    Steps& steps = pSteps;
    Building& bush = steps.place("fruit_bush", 22, 20);
    // The bush must bear fruit beforehand, as the EatDone row expects the meal to use it up.
    bush.setHaveResources(true);
    Actor& actor = steps.sheep();
    actor.buildingTarget = bush;
    actor.data.hunger = 10;
    return actor;
}

Actor& sheepWithAMate(Steps& pSteps) {
    Steps& steps = pSteps;
    Actor& actor = steps.sheep();
    actor.actorTarget = steps.spawn("sheep", 21, 20);
    return actor;
}

// Tile (8, 8) is in the middle of the fixture's sea, so the neighbouring tiles are water and a
// random swim has somewhere to go.
Actor& sheepAtSea(Steps& pSteps) {
    Steps& steps = pSteps;
    return steps.spawn("sheep", 8, 8);
}

Actor& readySheep(Steps& pSteps) {
    Actor& actor = plainSheep(pSteps);
    // A full stomach and a stopped stopwatch together make the sheep ready to breed. The full
    // stomach alone also serves the row where the hunger check changes nothing.
    actor.data.hunger = actor.stats->maxHunger;
    actor.timerReproduction.stop();
    return actor;
}

Actor& human(Steps& pSteps) {
    return pSteps.spawn("unit_human", 20, 20);
}

Actor& wolfNearASheep(Steps& pSteps) {
    Steps& steps = pSteps;
    steps.spawn("sheep", 26, 20).data.age = 3;
    Actor& wolf = steps.spawn("wolf", 20, 20);
    // The wolf is made hungry before it hunts, and the sheep six tiles away is within its reach.
    wolf.data.hunger = 10;
    return wolf;
}

// No other creature is spawned, so a hunt has nothing to find and its step fails.
Actor& lonelyWolf(Steps& pSteps) {
    return pSteps.spawn("wolf", 20, 20);
}

/// It has just had young, and its stopwatch runs.
Actor& restingSheep(Steps& pSteps) {
    Actor& actor = sheepWithAMate(pSteps);
    // An update of zero seconds sets the stopwatch going without using up any of its time.
    actor.timerReproduction.update(0);
    return actor;
}

// Both sheep have to be ready, so the second is made in the same way and its reference dropped.
// They share a tile, which puts each within the other's search.
Actor& sheepBesideAnother(Steps& pSteps) {
    Actor& actor = readySheep(pSteps);
    readySheep(pSteps);
    return actor;
}

Actor& beeOfAHive(Steps& pSteps) {
    Actor& bee = pSteps.spawn("bee", 20, 20);
    bee.setHomeBuilding(&pSteps.place("beehive", 24, 24));
    return bee;
}

// The match is exact, so a change to what a food is worth shows up in the rows that name the
// number.
bool fed(Actor& pActor, int pHunger) {
    return pActor.data.hunger == pHunger;
}

// Each name becomes part of a test's name, so it must be unique and made of letters and digits. A
// state may have several rows, one for each way its step can begin, such as with and without its
// target.
const StateCase STATE_CASES[] = {
    {"Move", ActorState::Move, plainSheep, Outcome::Waits},
    {"Wait", ActorState::Wait, plainSheep, Outcome::Waits},
    {"EatingFlowers", ActorState::EatingFlowers, plainSheep, Outcome::Waits},
    {"Eating", ActorState::Eating, plainSheep, Outcome::Waits},
    {"EatingGrass", ActorState::EatingGrass, plainSheep, Outcome::Waits},
    {"CollectResources", ActorState::CollectResources, plainSheep, Outcome::Waits},

    {"EatFlowers", ActorState::EatFlowers, sheepFacing("grass_flowers"), Outcome::Waits,
     [](Actor& pActor) {
         // The meal happens as the step begins and not when its wait ends: hunger is already 100,
         // the flowers are gone from the tile and the attack timer has been started.
         return fed(pActor, 100) && !pActor.tileTarget->Type().flowers && pActor.core.attackTimer > 0;
     }},
    {"EatFlowersOnGrass", ActorState::EatFlowers, sheepFacing("grass"), Outcome::Fails},
    {"EatGrass", ActorState::EatGrass, sheepFacing("grass"), Outcome::Waits,
     [](Actor& pActor) { return fed(pActor, 30) && !pActor.tileTarget->Type().grass && pActor.core.attackTimer > 0; }},
    {"EatGrassOnSand", ActorState::EatGrass, sheepFacing("sand"), Outcome::Fails},
    {"EatGrassWithoutATile", ActorState::EatGrass, plainSheep, Outcome::Fails},
    {"CollectHerbs", ActorState::CollectHerbs, sheepFacing("grass"), Outcome::Waits,
     [](Actor& pActor) { return pActor.inventory.getResource("food") == 1 && fed(pActor, 10); }},
    {"CollectHerbsWithoutATile", ActorState::CollectHerbs, plainSheep, Outcome::Fails},
    {"EatDone", ActorState::EatDone, sheepAtABush, Outcome::Waits,
     [](Actor& pActor) { return fed(pActor, 100) && !pActor.buildingTarget->haveResources; }},
    {"EatDoneWithoutAPlant", ActorState::EatDone, plainSheep, Outcome::Fails},
    {"GetFish", ActorState::GetFish, plainSheep, Outcome::Waits,
     [](Actor& pActor) { return pActor.inventory.getResource("food") == 1; }},

    {"SexyTime", ActorState::SexyTime, sheepWithAMate, Outcome::Ends},
    {"SexyTimeAlone", ActorState::SexyTime, plainSheep, Outcome::Fails},
    {"MakeBaby", ActorState::MakeBaby, sheepWithAMate, Outcome::Ends,
     [](Actor& pActor) { return pActor.data.children == 1 && pActor.actorTarget == nullptr; }},
    {"MakeBabyAlone", ActorState::MakeBaby, plainSheep, Outcome::Fails},
    {"CheckReproductionResting", ActorState::CheckReproduction, restingSheep, Outcome::Waits,
     [](Actor& pActor) { return pActor.timerReproduction.timer > 20; }},
    {"CheckReproductionWithAMate", ActorState::CheckReproduction, sheepBesideAnother, Outcome::Replaced,
     [](Actor& pActor) { return pActor.currentTask->name == "sexy_time" && pActor.actorTarget; }},
    {"CheckReproductionAlone", ActorState::CheckReproduction, readySheep, Outcome::Waits,
     // Started again, it waits only from the stopwatch's next update.
     [](Actor& pActor) { return pActor.timerReproduction.timer == 20 && !pActor.timerReproduction.isActive; }},
    {"CheckHungerWhenFull", ActorState::CheckHunger, readySheep, Outcome::Waits},
    {"CheckHungerWhenHungry", ActorState::CheckHunger, sheepFacing("grass"), Outcome::Replaced,
     [](Actor& pActor) { return pActor.currentTask->name == "eat_fruits"; }},
    {"Hunting", ActorState::Hunting, wolfNearASheep, Outcome::Waits,
     [](Actor& pActor) { return pActor.actorTarget && pActor.isUsingPath(); }},
    {"HuntingWithNoPrey", ActorState::Hunting, lonelyWolf, Outcome::Fails},
    {"RandomSwim", ActorState::RandomSwim, sheepAtSea, Outcome::Ends,
     [](Actor& pActor) { return pActor.core.is_moving && pActor.nextStepTile->Type().liquid; }},
    {"RandomSwimAshore", ActorState::RandomSwim, plainSheep, Outcome::Ends,
     [](Actor& pActor) { return !pActor.core.is_moving; }},
    {"ExitHouse", ActorState::ExitHouse, plainSheep, Outcome::Waits},
    {"Pollinate", ActorState::Pollinate, beeOfAHive, Outcome::Ends},
    {"CheckUnitAction", ActorState::CheckUnitAction, human, Outcome::Ends,
     [](Actor& pActor) { return pActor.commands.size() == 1; }},

    // Nothing does these, and a task that asks for them fails.
    {"Failure", ActorState::Failure, plainSheep, Outcome::Fails},
    {"Nothing", ActorState::Nothing, plainSheep, Outcome::Fails},
    {"EatingFruits", ActorState::EatingFruits, plainSheep, Outcome::Fails},
    {"EatFruits", ActorState::EatFruits, plainSheep, Outcome::Fails},
    {"MineRock", ActorState::MineRock, plainSheep, Outcome::Fails},
    {"ReturnToDocks", ActorState::ReturnToDocks, plainSheep, Outcome::Fails},
    {"CheckBoatLimit", ActorState::CheckBoatLimit, plainSheep, Outcome::Fails},

    // The work of a city's people, for someone with no city, no target tile and no building to work on.
    {"BuildTile", ActorState::BuildTile, human, Outcome::Fails},
    {"ChopTree", ActorState::ChopTree, human, Outcome::Fails},
    {"MakeField", ActorState::MakeField, human, Outcome::Fails},
    {"PlantCrops", ActorState::PlantCrops, human, Outcome::Fails},
    {"UnloadResources", ActorState::UnloadResources, human, Outcome::Fails},
    {"GoToDeposit", ActorState::GoToDeposit, human, Outcome::Fails},
    {"ConvertOre", ActorState::ConvertOre, human, Outcome::Fails},
    {"GetMinerals", ActorState::GetMinerals, human, Outcome::Fails},
    {"StayInMine", ActorState::StayInMine, human, Outcome::Fails},
    {"StayInBuilding", ActorState::StayInBuilding, human, Outcome::Fails},
    {"StayInHouse", ActorState::StayInHouse, human, Outcome::Fails},
    {"BuildCity", ActorState::BuildCity, human, Outcome::Fails},
    {"CheckSettlerAction", ActorState::CheckSettlerAction, human, Outcome::Fails},
    {"SettlerSameIsland", ActorState::SettlerSameIsland, human, Outcome::Fails},
    {"SettlerCheckBoat", ActorState::SettlerCheckBoat, human, Outcome::Fails},
    {"CheckForTaxi", ActorState::CheckForTaxi, human, Outcome::Fails},
    {"CheckForTaxiAttacker", ActorState::CheckForTaxiAttacker, human, Outcome::Fails},
    {"GoToTaxi", ActorState::GoToTaxi, human, Outcome::Fails},
    {"EmbarkIntoTaxi", ActorState::EmbarkIntoTaxi, human, Outcome::Fails},
    // These do nothing without their object, and the task goes on.
    {"BuildRoad", ActorState::BuildRoad, human, Outcome::Waits},
    {"Harvest", ActorState::Harvest, human, Outcome::Waits},
    {"RemoveRuins", ActorState::RemoveRuins, human, Outcome::Waits},
    {"MineDeposit", ActorState::MineDeposit, human, Outcome::Waits},
    {"CollectFruits", ActorState::CollectFruits, human, Outcome::Waits},
    {"MakeItem", ActorState::MakeItem, human, Outcome::Waits},
    {"RemoveFire", ActorState::RemoveFire, human, Outcome::Ends},
};

TEST_P(States, BeginAsTheirRowSays) {
    const StateCase& row = GetParam();
    // The scene is built before begin(), which carries the targets given here across the change of
    // task.
    Actor& actor = row.setUp(*this);
    EXPECT_EQ(begin(actor, row.state), row.outcome);
    // This reads the state that begin() left, so it has to come after it. Some rows look at the
    // task that replaced the probe.
    EXPECT_TRUE(row.holds(actor));
}

INSTANTIATE_TEST_SUITE_P(Steps, States, testing::ValuesIn(STATE_CASES),
                         [](const testing::TestParamInfo<StateCase>& pInfo) { return pInfo.param.name; });

TEST_F(Steps, EveryStateHasARow) {
    // The size relies on EmbarkIntoTaxi having the highest value of the states. One placed after
    // it would need a larger vector.
    std::vector<bool> seen(static_cast<size_t>(ActorState::EmbarkIntoTaxi) + 1);
    for (const StateCase& row : STATE_CASES) seen[static_cast<size_t>(row.state)] = true;
    // States are counted and not rows, so the three rows of EatGrass add one. Adding a state means
    // adding its row and raising this number.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 53);
}

TEST_F(Steps, ATaskOfTwoStepsTakesThreeDecisionsAndTheWaitComesBeforeTheNext) {
    Actor& actor = sheep();
    // GetFish puts one food in the inventory as it begins, which makes the start of the second
    // step visible.
    probe.sub_tasks = {{.state = ActorState::Wait, .wait = 0.5f}, {.state = ActorState::GetFish, .wait = 0.5f}};
    actor.setTask(probe);
    // Calling the decision by hand passes over the waits. The first call begins step 0, the second
    // begins step 1, and the third finds no step left and clears the task.
    actor.updateTasks();
    EXPECT_EQ(actor.currentTaskIndex, 0);
    EXPECT_EQ(actor.inventory.amount, 0);

    actor.updateTasks();
    EXPECT_EQ(actor.currentTaskIndex, 1);
    EXPECT_EQ(actor.inventory.amount, 1);
    actor.updateTasks();
    EXPECT_EQ(actor.currentTask, nullptr);
    EXPECT_EQ(actor.core.currentState, ActorState::Nothing);

    // Left to itself, a step waits out its time before the next begins.
    actor.setTask(probe);
    map.frames(2);
    EXPECT_EQ(actor.currentTaskIndex, 0);
    // Time now runs through the world's own frames. After about 0.4 seconds the wait of 0.5 still
    // holds, and the next 0.2 take it past its end.
    runFor(0.4f);
    EXPECT_EQ(actor.currentTaskIndex, 0);
    runFor(0.2f);
    EXPECT_EQ(actor.currentTaskIndex, 1);
}

TEST_F(Steps, AGuestStaysInsideUntilItsStepToLeave) {
    Actor& guest = sheep();
    probe.sub_tasks = {{.state = ActorState::StayInBuilding}, {.state = ActorState::ExitHouse}};
    guest.setTask(probe);
    // The building is given after setTask(), which would have forgotten it.
    guest.buildingTarget = place("fruit_bush", 22, 20);
    guest.updateTasks();
    EXPECT_FALSE(guest.core.active);
    EXPECT_TRUE(guest.insideBuilding);
    // A value unlike either step's wait is put in the timer, so that the -1 found below must have
    // been written by the leaving step.
    guest.core.timer_action = 3;
    guest.updateTasks();
    EXPECT_TRUE(guest.core.active);
    EXPECT_FALSE(guest.insideBuilding);
    EXPECT_EQ(guest.core.timer_action, -1) << "the step's own wait";
}

TEST_F(Steps, WhileItWaitsItNibblesItsTileAndWorksItsBuilding) {
    Actor& grazer = sheep();
    grazer.setTileTarget(&map.tile(21, 20));
    Building& tree = place("tree", 40, 40);
    Actor& worker = spawn("sheep", 39, 40);
    worker.buildingTarget = tree;
    // A known attack speed gives the worker a pace for its blows that does not hang on its stats.
    worker.s_attackSpeed_seconds = 1;
    for (Actor* actor : {&grazer, &worker}) {
        // The wait must still be running for the creature to act during it, and an attack timer at
        // zero makes the first bite or blow due in the very next frame.
        actor->core.timer_action = 1;
        actor->core.attackTimer = 0;
    }
    // The states are set directly and no task is given, so what follows comes from the waiting
    // state itself and not from a step beginning.
    grazer.setState(ActorState::EatingGrass);
    worker.setState(ActorState::CollectResources);

    map.frames(1);
    // The timer was zero before the frame, so a positive value shows that a bite was taken and the
    // pause before the next one begun.
    EXPECT_GT(grazer.core.attackTimer, 0);
    EXPECT_GT(worker.core.attackTimer, 0);
    EXPECT_GT(tree.timerShakeResource, 0);
    // Nibbling does not lengthen or shorten the wait, which loses just the one frame's time.
    EXPECT_EQ(grazer.core.timer_action, 1 - world().elapsed);
}

/// The target of a step whose state only waits.
class Targets : public Steps {
protected:
    // Wait itself succeeds for a plain creature, so the outcome depends on the target alone.
    Outcome sendTo(Actor& pActor, ActorTarget pTarget) { return begin(pActor, ActorState::Wait, pTarget); }

    // Distance is measured on each axis apart, which makes a square with its edges included: range
    // 5 around (20, 20) takes in 15 to 25 both ways. A missing tile is not near anything.
    static bool isNear(const WorldTile* pTile, const WorldTile& pCentre, int pRange) {
        return pTile && std::abs(pTile->x - pCentre.x) <= pRange && std::abs(pTile->y - pCentre.y) <= pRange;
    }
};

TEST_F(Targets, WithoutAChoiceTheStepOnlyWaits) {
    using To = ActorTarget;
    for (ActorTarget target :
         {To::Null, To::RandomGroundTile, To::RandomTileOnZone, To::RandomTileOnZoneNeigbours, To::RandomTNT,
          To::RandomBurnableTile, To::RandomTileWithUnits, To::Leader, To::Ore, To::Animals, To::DockForTrade}) {
        // A new sheep for each target keeps one round from leaving a tile or path to the next, as
        // begin() would carry an old tile over.
        Actor& actor = sheep();
        EXPECT_EQ(sendTo(actor, target), Outcome::Waits) << static_cast<int>(target);
        EXPECT_EQ(actor.tileTarget, nullptr) << static_cast<int>(target);
        EXPECT_FALSE(actor.isUsingPath()) << static_cast<int>(target);
    }
}

TEST_F(Targets, ACityTargetFailsWithoutACity) {
    using To = ActorTarget;
    for (ActorTarget target : {To::RandomBuilding, To::Trees, To::Ruins, To::Fire, To::Home, To::Storage,
                               To::NewBuilding, To::NewRoad, To::FarmField, To::FarmSoil, To::FruitBush, To::Mine,
                               To::Gold, To::Stone, To::Wheat, To::RandomHouseBuilding}) {
        // The target is looked for before the state is begun, so even a state that merely waits
        // cannot save the task.
        EXPECT_EQ(sendTo(spawn("unit_human", 20, 20), target), Outcome::Fails) << static_cast<int>(target);
    }
}

TEST_F(Targets, ARandomTileIsInItsRegionOrOneBeside) {
    // The choice is random, so it is repeated. Each round's sheep is new, while the earlier ones
    // stay on the map with the tiles they chose.
    for (int i = 0; i < 20; ++i) {
        Actor& actor = sheep();
        ASSERT_EQ(sendTo(actor, ActorTarget::RandomTile), Outcome::Waits);
        const MapRegion* here = actor.currentTile->region;
        const MapRegion* there = actor.tileTarget->region;
        EXPECT_TRUE(there == here || listContains(here->neighbours, there));
        // Choosing a tile also marks it with the creature that chose it, which is what lets others
        // pass it over.
        EXPECT_EQ(actor.tileTarget->targetedBy, &actor);
    }
    EXPECT_EQ(sendTo(spawn("sheep", 8, 8), ActorTarget::RandomTile), Outcome::Waits) << "the sea has regions too";
}

TEST_F(Targets, GrassAndFlowersAreSoughtNearbyAndNotSharedOut) {
    Actor& first = sheep();
    ASSERT_EQ(sendTo(first, ActorTarget::Flowers), Outcome::Waits);
    // This is the single flower tile painted by the fixture, ten tiles east of the sheep.
    EXPECT_EQ(first.tileTarget, &map.tile(30, 20));
    EXPECT_EQ(sendTo(sheep(), ActorTarget::Flowers), Outcome::Fails) << "the only flowers are taken";

    Actor& grazer = sheep();
    ASSERT_EQ(sendTo(grazer, ActorTarget::Grass), Outcome::Waits);
    EXPECT_TRUE(grazer.tileTarget->Type().grass);
    // The shore is eight tiles from here, yet its grass does not count for a sheep in the water.
    EXPECT_EQ(sendTo(spawn("sheep", 8, 8), ActorTarget::Grass), Outcome::Fails) << "no grass grows at sea";
}

TEST_F(Targets, PreyIsChasedAndThenEaten) {
    Actor& prey = spawn("sheep", 30, 30);
    Actor& wolf = spawn("wolf", 20, 30);
    ASSERT_EQ(sendTo(wolf, ActorTarget::MeatSource), Outcome::Waits);
    EXPECT_EQ(wolf.actorTarget, &prey);
    EXPECT_EQ(wolf.pathTarget, prey.currentTile);

    // Standing on the prey's tile turns the same target from a chase into a bite, so the step is
    // begun again from there.
    wolf.setCurrentTilePosition(*prey.currentTile);
    const float health = prey.data.health;
    sendTo(wolf, ActorTarget::MeatSource);
    EXPECT_LT(prey.data.health, health);
    // A smaller y is nearer the viewer, so the wolf is drawn over its prey.
    EXPECT_LT(wolf.currentPosition.y, prey.currentPosition.y) << "in front of it";

    EXPECT_EQ(sendTo(spawn("sheep", 40, 40), ActorTarget::MeatSource), Outcome::Fails) << "sheep eat no meat";
}

TEST_F(Targets, AFollowedCreatureMustBeThere) {
    Actor& actor = sheep();
    actor.actorTarget = spawn("sheep", 30, 30);
    ASSERT_EQ(sendTo(actor, ActorTarget::ActorTarget), Outcome::Waits);
    EXPECT_EQ(actor.pathTarget, &map.tile(30, 30));

    Actor& widow = sheep();
    Actor& gone = spawn("sheep", 30, 30);
    // The handle is taken while the other sheep still lives. After the death it leads to nobody,
    // and the step fails instead of walking to where the body was.
    widow.actorTarget = gone;
    gone.killHimself();
    EXPECT_EQ(sendTo(widow, ActorTarget::ActorTarget), Outcome::Fails);
}

TEST_F(Targets, AnEnemyIsChasedOnlyWhereTheHunterCanFollow) {
    Actor& human = spawn("unit_human", 20, 20);
    EXPECT_EQ(sendTo(human, ActorTarget::Enemy), Outcome::Fails) << "no enemy";

    Actor& onLand = spawn("unit_orc", 30, 20);
    human.core.attackTarget = onLand;
    ASSERT_EQ(sendTo(human, ActorTarget::Enemy), Outcome::Waits);
    EXPECT_EQ(human.pathTarget, onLand.currentTile);

    Actor& atSea = spawn("unit_orc", 8, 8);
    human.core.attackTarget = atSea;
    EXPECT_EQ(sendTo(human, ActorTarget::Enemy), Outcome::Fails);
    // An enemy out of reach is also remembered as one to ignore, beyond the failure of this one
    // step.
    EXPECT_TRUE(listContains(human.targetsToIgnore, &atSea));
}

TEST_F(Targets, AHerdKeepsNearItsEldest) {
    Actor& eldest = sheep();
    Actor& young = spawn("sheep", 40, 40);
    // A later birth time makes this sheep the younger, so the herd's eldest stays the one at (20,
    // 20).
    young.data.bornTime = eldest.data.bornTime + 1;
    // No frames run in this test, so the count of creatures on each island is brought up to date
    // by hand before the herd is looked up.
    world().islandsCalculator->recalcActors();
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(sendTo(eldest, ActorTarget::SameRaceActor), Outcome::Waits);
        EXPECT_TRUE(isNear(eldest.tileTarget, *eldest.currentTile, 5)) << "nobody is older";
        ASSERT_EQ(sendTo(young, ActorTarget::SameRaceActor), Outcome::Waits);
        // The younger sheep may wander about its own place or go to the eldest's, and the draw
        // decides. Both are allowed in each of the ten rounds.
        EXPECT_TRUE(isNear(young.tileTarget, *young.currentTile, 5) ||
                    isNear(young.tileTarget, *eldest.currentTile, 5));
    }
}

TEST_F(Targets, ASettlerStaysOnAGoodSiteOrElseHeadsForOne) {
    // A pond spoils the settler's own zone for a city.
    map.paint("deep_ocean", {56, 56, 1, 1});
    map.settle();
    Actor& settler = spawn("unit_human", 60, 60);
    // This is a reference to the finder's own list, so clearing it or adding to it changes what
    // the settler is offered.
    std::vector<TileZone*>& sites = world().cityPlaceFinder->zones;
    sites.clear();
    EXPECT_EQ(sendTo(settler, ActorTarget::RandomTileForCity), Outcome::Fails) << "nowhere to settle";

    TileZone& site = *map.tile(100, 100).zone;
    site.goodForNewCity = true;
    sites.push_back(&site);
    ASSERT_EQ(sendTo(settler, ActorTarget::RandomTileForCity), Outcome::Waits);
    // The path ends somewhere in the site's zone, so the zone is compared and not a particular
    // tile.
    EXPECT_EQ(settler.pathTarget->zone, &site);

    Actor& onSite = spawn("unit_human", 100, 100);
    ASSERT_EQ(sendTo(onSite, ActorTarget::RandomTileForCity), Outcome::Waits);
    EXPECT_EQ(onSite.pathTarget, nullptr) << "it builds where it stands";
}

TEST_F(Targets, APlantOfAKindIsSoughtInTheChunksAround) {
    Actor& actor = sheepAtABush(*this);
    // The helper already pointed the sheep at its bush. That is cleared so that finding the bush
    // is the work of the search.
    actor.buildingTarget = nullptr;
    // The step is written out here because begin() has no way to pass a building type. It keeps
    // STEP_WAIT, which beginAgain() looks for.
    probe.sub_tasks = {{.state = ActorState::Wait,
                        .target = ActorTarget::BuildingType,
                        .wait = STEP_WAIT,
                        .buildingType = BuildingType::Fruits}};
    actor.setTask(probe);
    ASSERT_EQ(beginAgain(actor), Outcome::Waits);
    EXPECT_EQ(actor.buildingTarget->stats->name, "fruit_bush");

    probe.sub_tasks[0].buildingType = BuildingType::Crops;
    // Setting the task again starts it from its first step and drops the bush found before, so the
    // failure shows that no crops are near.
    actor.setTask(probe);
    EXPECT_EQ(beginAgain(actor), Outcome::Fails);
}

} // namespace
