/*
 * Drives creatures through their tasks by hand and checks what each step leaves behind: targets,
 * timers, hunger, stored goods, a job. Most of the time no frames run; a test sets a task and
 * calls updateTasks itself, and the work helper also puts the creature on its target tile, so
 * whole errands end within one call. The city tests start from founder, which gives them a
 * creature with a city, and then write the city's task counts and building flags directly. Those
 * writes must come before the task starts, because its steps read them when they look for a
 * target.
 */
#include "assets/AssetManager.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/tasks/ActorTool.h"
#include "support/WildsTest.h"
#include "world/regions/IslandsCalculator.h"
#include "world/tiles/TileZone.h"

namespace {

class Tasks : public WildsTest {
protected:
    /// Alone in a city of nine zones, around (60, 60).
    Actor& founder() {
        Actor& human = spawn("unit_human", 60, 60);
        // Marked by hand before the check, so that founding the city does not depend on how the
        // map rates this zone.
        human.currentTile->zone->goodForNewCity = true;
        EXPECT_EQ(human.checkSettlerAction(), ExecuteEvent::True);
        return human;
    }

    /// Takes the creature through the whole task while the world stands still, sparing it the walks and waits.
    static void work(Actor& pActor, std::string_view pTask) {
        // The name must be a listed one: get returns null for others, as "juggle" shows below, and
        // the next line dereferences the result.
        const ActorTask* task = ActorTask::get(pTask);
        pActor.setTask(*task);
        // Ends as soon as another task or none is current. A task that hands over to a second one
        // therefore stops here with the second set but not yet run, which the hunger test relies
        // on.
        while (pActor.currentTask == task) {
            pActor.updateTasks();
            // Comes after the update, since it is the update that picks the target. The next step
            // then finds the creature already standing there.
            if (pActor.tileTarget) pActor.setCurrentTilePosition(*pActor.tileTarget);
        }
    }
};

TEST_F(Tasks, EveryEntryOfEveryJobIsATaskOrADecision) {
    // A pinned count: adding or removing a task means changing this number too.
    EXPECT_EQ(ActorTask::list.size(), 37);
    EXPECT_EQ(ActorTask::get("juggle"), nullptr);
    for (const ActorJob* job : AssetManager::jobs.list) {
        // Entries are the resolved form of the task names, one for one, so a different size would
        // mean that a name was lost on the way.
        ASSERT_EQ(job->entries.size(), job->tasks.size());
        for (const JobEntry& entry : job->entries)
            EXPECT_TRUE(entry.task || entry.decision != JobDecision::None) << job->id;
    }
}

TEST_F(Tasks, EveryStepCopesWithNoCityNoTargetAndNoIsland) {
    // No settle follows this paint, unlike the others in this test file. The first creature below
    // stands inside the patch, at (100, 100).
    map.paint("sand", {96, 96, 16, 16});
    Actor& settler = founder();
    for (Actor* actor : {&spawn("unit_human", 100, 100), &spawn("sheep", 20, 20), &settler}) {
        for (const ActorTask& task : ActorTask::list) {
            // Starts the task at each of its steps in turn, so that a step also runs without the
            // targets that the earlier ones would have chosen.
            for (int first = 0; first < countOf(task.sub_tasks); ++first) {
                actor->setTask(task);
                // An update moves on to the following step, so the index is set one before the
                // wanted one: -1 for the first step, 1 for the third. The step before it is set as
                // the current one to match.
                actor->currentTaskIndex = first - 1;
                if (first > 0) actor->subTask = &task.sub_tasks[first - 1];
                // One update more than there are steps, because a further call is needed to
                // finish. A task of three steps gets four updates, which is enough from any
                // starting step.
                for (size_t i = 0; i <= task.sub_tasks.size(); ++i) actor->updateTasks();
                EXPECT_NE(actor->currentTask, &task) << task.name;
            }
        }
    }
}

TEST_F(Tasks, TheTasksOfTheWildDoWhatTheirStepsSay) {
    map.paint("deep_ocean", {96, 96, 16, 16});
    map.settle();
    // Runs just the first step and names the task that is current afterwards. An empty name means
    // that the task ended at once; a different name means that the step switched to another task.
    const auto begin = [](Actor& pActor, std::string_view pTask) {
        pActor.setTask(*ActorTask::get(pTask));
        pActor.updateTasks();
        return pActor.currentTask ? pActor.currentTask->name : "";
    };

    Actor& ram = spawn("sheep", 20, 20);
    EXPECT_EQ(begin(ram, "null"), "");

    EXPECT_EQ(begin(ram, "wait"), "wait");
    EXPECT_EQ(ram.core.currentState, ActorState::Wait);
    EXPECT_GE(ram.core.timer_action, 1);
    EXPECT_LE(ram.core.timer_action, 4);
    ram.updateTasks();
    EXPECT_EQ(ram.currentTask, nullptr) << "one step, and the call that finishes it";

    EXPECT_EQ(begin(ram, "random_move"), "random_move");
    ASSERT_TRUE(ram.pathTarget);
    EXPECT_TRUE(ram.pathTarget->isSameIsland(*ram.currentTile));
    // The second step sets the pause that follows the walk. No frames have run, so the ram is
    // still on its first tile, and the distances below count on that.
    ram.updateTasks();
    EXPECT_GE(ram.core.timer_action, 2);
    EXPECT_LE(ram.core.timer_action, 4);

    Actor& lamb = spawn("sheep", 50, 20);
    // Needed after the lamb is spawned: looking for its own kind goes through the island's record
    // of actors, which has to include both sheep.
    world().islandsCalculator->recalcActors();
    EXPECT_EQ(begin(lamb, "follow_same_race"), "follow_same_race");
    ASSERT_TRUE(lamb.tileTarget);
    // About 7.07 tiles, the length of an offset of five on both axes. The sheep stand 30 tiles
    // apart, so a target cannot be near both.
    const float herd = 5 * std::sqrt(2.0f);
    EXPECT_TRUE(Toolbox::DistTile(*lamb.tileTarget, *ram.currentTile) <= herd ||
                Toolbox::DistTile(*lamb.tileTarget, *lamb.currentTile) <= herd)
        << "near its elder, or else near itself";

    // The check itself is over within this call: it found the lamb as a partner and passed the ram
    // on to the next task.
    EXPECT_EQ(begin(ram, "check_reproduction"), "sexy_time");
    EXPECT_EQ(ram.actorTarget.get(), &lamb);

    Actor& wolf = spawn("wolf", 24, 24);
    // The ram is about 5.7 tiles from the wolf and the lamb more than 26, so the nearer sheep is
    // the expected prey.
    EXPECT_EQ(begin(wolf, "hunting_attack"), "hunting_attack");
    EXPECT_EQ(wolf.actorTarget.get(), &ram);

    Actor& fish = spawn("piranha", 104, 104);
    EXPECT_EQ(begin(fish, "random_swim"), "random_swim");
    ASSERT_TRUE(fish.core.is_moving);
    EXPECT_TRUE(fish.nextStepTile->Type().liquid);

    Actor& human = spawn("unit_human", 60, 60);
    EXPECT_EQ(begin(human, "check_unit_action"), "check_unit_action");
    EXPECT_EQ(human.commands.size(), 1u);
}

TEST_F(Tasks, ACommandIsCarriedOutAtOnceOrWaitsItsTurn) {
    Actor& human = spawn("unit_human", 20, 20);
    WorldTile& there = map.tile(30, 20);
    // With false as the last argument nothing is carried out: the answer is Continue and no path
    // is set. With true the same order starts the walk at once, and without a tile it is refused.
    EXPECT_EQ(CommandMan::newCommandMove(human, &there, false), ExecuteEvent::Continue);
    EXPECT_EQ(human.pathTarget, nullptr);
    EXPECT_EQ(CommandMan::newCommandMove(human, nullptr, true), ExecuteEvent::False);
    EXPECT_EQ(CommandMan::newCommandMove(human, &there, true), ExecuteEvent::True);
    EXPECT_EQ(human.pathTarget, &there);
    EXPECT_EQ(human.commands.size(), 1u);

    // Drops the walk, so that the empty command list below speaks of the fight alone.
    human.cancelEverything();
    Actor& orc = spawn("unit_orc", 22, 20);
    EXPECT_EQ(CommandMan::newCommandFight(human, orc, false), ExecuteEvent::Continue);
    // The target dies before the order has had a frame to run. That one frame must remove the
    // command and also clear the attack target, or the human would go on chasing a dead orc.
    orc.killHimself(true);
    map.frames(1);
    EXPECT_TRUE(human.commands.empty());
    EXPECT_FALSE(human.core.attackTarget);
}

TEST_F(Tasks, AHungryAnimalTriesItsFoodsInTurn) {
    Actor& sheep = spawn("sheep", 20, 20);
    // The border case: low numbers mean hungry, 50 still counts as fed and 49 does not.
    sheep.data.hunger = 50;
    work(sheep, "check_hunger");
    EXPECT_EQ(sheep.currentTask, nullptr);

    sheep.data.hunger = 49;
    // Five foods and then the first again, which shows the turn wrapping round. The meals are
    // chosen but never run, so hunger stays at 49 and each check has a reason to choose.
    for (const char* meal : {"eat_fruits", "eat_flowers", "eat_crops", "eat_grass", "hunting_attack", "eat_fruits"}) {
        work(sheep, "check_hunger");
        EXPECT_EQ(sheep.currentTask, ActorTask::get(meal));
    }
}

TEST_F(Tasks, EachFoodIsFoundAndEaten) {
    map.paint("grass_flowers", {25, 25, 1, 1});
    map.settle();
    Building& bush = place("fruit_bush", 35, 20);
    bush.setHaveResources(true);
    place("4wheat", 20, 35);

    Actor& sheep = spawn("sheep", 20, 20);
    // Grass comes last because eating it strips the tile, as the final check shows. It adds only
    // 20, from 10 to 30, while the other three fill the stomach to 100.
    for (const auto& [task, hunger] :
         {std::pair{"eat_flowers", 100}, {"eat_fruits", 100}, {"eat_crops", 100}, {"eat_grass", 30}}) {
        // Reset before each meal, so that every result is measured from the same start.
        sheep.data.hunger = 10;
        work(sheep, task);
        EXPECT_EQ(sheep.data.hunger, hunger) << task;
    }
    EXPECT_FALSE(bush.haveResources);
    EXPECT_FALSE(sheep.currentTile->Type().grass);
}

TEST_F(Tasks, ANomadFoundsACityThatOnlyItsOwnRaceJoins) {
    const Actor& first = founder();
    ASSERT_TRUE(first.city);
    EXPECT_TRUE(first.kingdom->isCiv());

    Actor& second = spawn("unit_human", 61, 60);
    second.civUnitAction();
    EXPECT_EQ(second.city, first.city);
    EXPECT_EQ(second.kingdom, first.kingdom);

    Actor& orc = spawn("unit_orc", 61, 60);
    orc.civUnitAction();
    // Says only that the orc is not in the humans' city; whether it has one of its own is left
    // open.
    EXPECT_NE(orc.city, first.city);
    EXPECT_EQ(spawn("wolf", 61, 60).civUnitAction(), ExecuteEvent::False);
}

TEST_F(Tasks, GatherersBringTheirFindsToTheCity) {
    Actor& worker = founder();
    City& city = *worker.city;
    place("tree", 52, 52).setHaveResources(true);
    place("fruit_bush", 66, 52).setHaveResources(true);
    place("stone", 52, 66);
    // The city's count of stone to mine and its one piece of ore are given by hand, so that the
    // mining and the converting find something to do.
    city.tasks.stone = 1;
    city.data.storage.set("ore", 1);

    for (const auto& [task, resource] : {std::pair{"chop_trees", "wood"},
                                         {"collect_fruits", "food"},
                                         {"mine_deposit", "stone"},
                                         {"collect_herbs", "food"},
                                         {"convert_ore", "metals"}}) {
        // Read anew for each task, since food is brought in twice and the second gain must not
        // lean on the first.
        const int before = city.data.storage.get(resource);
        work(worker, task);
        EXPECT_GT(city.data.storage.get(resource), before) << task;
        // Empty hands show that the goods were moved into the storage and not merely counted
        // there.
        EXPECT_EQ(worker.inventory.amount, 0) << task;
    }
}

TEST_F(Tasks, TwoWoodcuttersDoNotGoToOneTree) {
    Actor& worker = founder();
    Building& tree = place("tree", 52, 52);
    tree.setHaveResources(true);
    EXPECT_EQ(ActorTool::findNewBuildingTarget(worker, ActorTarget::Trees), &tree);
    // A tree that one creature is heading for is taken: the worker was offered it a moment ago and
    // now gets nothing, though the tree still has its wood.
    spawn("unit_human", 60, 60).goToBuilding(tree);
    EXPECT_EQ(ActorTool::findNewBuildingTarget(worker, ActorTarget::Trees), nullptr);
}

TEST_F(Tasks, ACreatureGoesOnlyIntoAFinishedHouseThatItCanWalkTo) {
    // Four columns of water over the full height, x from 66 to 69, cut the map in two, with the
    // worker on the left.
    map.paint("deep_ocean", {66, 0, 4, 128});
    map.settle();
    Actor& worker = founder();
    City& city = *worker.city;
    const auto houseFor = [&] { return ActorTool::findNewBuildingTarget(worker, ActorTarget::RandomHouseBuilding); };
    ASSERT_EQ(houseFor(), nullptr);

    // Four buildings that each fail in one way: the first is beyond the water, the second is
    // unfinished, the third is dead and the fourth is no house.
    Building& across = place("house_human", 74, 60);
    Building& site = place("house_human", 56, 56);
    Building& ruin = place("house_human", 52, 64);
    Building& mine = place("mine", 56, 64);
    for (Building* building : {&across, &site, &ruin, &mine}) {
        city.addBuilding(*building);
        // True for the site alone. It is written after addBuilding, so that the value set here is
        // the one that counts.
        building->data.underConstruction = building == &site;
    }
    ruin.data.alive = false;
    // The choice is random, so one empty answer would prove little; twenty in a row make a wrong
    // pick likely to show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(houseFor(), nullptr);

    Building& home = place("house_human", 52, 56);
    city.addBuilding(home);
    home.data.underConstruction = false;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(houseFor(), &home);
}

TEST_F(Tasks, AWalkInTheCityTakesTheFirstDryTileOnceARandomOneLeadsTheZone) {
    Actor& walker = founder();
    map.paint("deep_ocean", {56, 56, 3, 8});
    map.settle();
    TileZone& zone = *walker.currentTile->zone;
    ASSERT_TRUE(walker.city);
    ASSERT_EQ(zone.city, walker.city.get());

    for (int walk = 0; walk < 40; ++walk) {
        // Copied on every walk, because the zone keeps its new order and the next walk starts from
        // that.
        const auto before = zone.tiles;
        WorldTile* tile = ActorTool::getRandomZoneTile(walker);
        auto undone = zone.tiles;
        // Finds where the old first tile went and swaps it back. If a, b, c, d became c, b, a, d,
        // then a is at the third place, and swapping it with the first restores the old order. If
        // nothing moved, the tile is swapped with itself.
        const auto moved = std::find(undone.begin(), undone.end(), before[0]);
        ASSERT_NE(moved, undone.end());
        std::swap(undone[0], *moved);
        ASSERT_EQ(undone, before) << "only the first tile trades places, walk " << walk;

        // The tile in front may be water, in which case the walk goes to the next dry one in the
        // zone's new order.
        const auto firstDry = std::find_if(zone.tiles.begin(), zone.tiles.end(),
                                           [](const WorldTile* pTile) { return !pTile->Type().liquid; });
        EXPECT_EQ(tile, *firstDry) << "walk " << walk;
    }
}

TEST_F(Tasks, FarmersPloughBesideAFieldSowAndReapWhatIsRipe) {
    Actor& farmer = founder();
    City& city = *farmer.city;
    map.paint("field", {52, 52, 1, 1});
    map.settle();
    city.tasks.canBeFarms = city.tasks.farmFields = 1;

    work(farmer, "farming_make_field");
    EXPECT_EQ(farmer.currentTile->Type().name, "field");
    // The new field must touch the painted one, the only field there was.
    EXPECT_EQ(Toolbox::DistTile(*farmer.currentTile, map.tile(52, 52)), 1);

    work(farmer, "plant_crops");
    Building* crop = farmer.currentTile->building;
    ASSERT_TRUE(crop);
    // Tells the city that there is wheat to reap, so that the first harvest fails because the crop
    // is unripe and not for want of work.
    city.tasks.wheats = 1;
    const int food = city.data.storage.get("food");
    work(farmer, "harvest");
    EXPECT_EQ(city.data.storage.get("food"), food);

    while (crop->canBeUpgraded()) crop->upgradeBulding();
    // The crop has now reached its last stage, and only this harvest brings food, two units of it.
    work(farmer, "harvest");
    EXPECT_EQ(city.data.storage.get("food"), food + 2);
}

TEST_F(Tasks, ABuilderFinishesTheMineAndAMinerComesOutWithAFind) {
    Actor& worker = founder();
    City& city = *worker.city;
    Building& mine = place("mine", 54, 54);
    city.addBuilding(mine);
    city.buildTick();
    work(worker, "mine");
    EXPECT_EQ(worker.buildingTarget, nullptr) << "nobody works in a building site";

    // Eleven rounds of building are enough to finish the mine; fewer is not ruled out here.
    for (int i = 0; i < 11; ++i) work(worker, "build_new_building");
    ASSERT_FALSE(mine.data.underConstruction);

    // Stepped by hand, because work would run past the middle: after two updates the miner is
    // inside and inactive, and the third brings it out with one find.
    worker.setTask(*ActorTask::get("mine"));
    worker.updateTasks();
    worker.updateTasks();
    EXPECT_FALSE(worker.core.active);
    worker.updateTasks();
    EXPECT_TRUE(worker.core.active);
    EXPECT_EQ(worker.inventory.amount, 1);
}

TEST_F(Tasks, AHuntersKillFeedsTheCity) {
    Actor& hunter = founder();
    Actor& sheep = spawn("sheep", 61, 60);
    sheep.data.age = 3;
    // One point of health, so that the first hit kills and the hunt ends within the task.
    sheep.data.health = 1;
    const int food = hunter.city->data.storage.get("food");
    work(hunter, "look_for_animals");
    EXPECT_FALSE(sheep.isAlive());
    EXPECT_EQ(hunter.city->data.storage.get("food"), food + 1);
}

TEST_F(Tasks, AWorkerKeepsItsJobWhileTheCityListsItAndThenFreesThePlace) {
    Actor& worker = founder();
    worker.city->update(0);
    worker.finishTask();
    CityJobs& jobs = worker.city->jobs;
    const ActorJob& woodcutter = *AssetManager::jobs.get("woodcutter");
    // Three writes that must agree: the city offers one place, the place is counted as occupied,
    // and the worker holds the job.
    jobs.addJob(woodcutter, 1);
    jobs.takeJob(woodcutter);
    worker.setJob(woodcutter);

    worker.currentJobIndex = 0;
    worker.doJob();
    EXPECT_EQ(worker.job, &woodcutter);

    // Takes the place off the city's list. Going through the job from its first entry again, the
    // worker notices this, becomes a citizen and gives up its occupied count.
    jobs.clearTasks();
    worker.currentJobIndex = 0;
    worker.doJob();
    EXPECT_EQ(worker.job->id, "citizen");
    EXPECT_EQ(jobs.countOccupied(woodcutter), 0);
}

TEST_F(Tasks, MonstersHeadForTheNearestGoldenBrain) {
    place("goldenBrain", 100, 100);
    // 50 tiles from the zombie, against about 113 for the other one, which is placed first so that
    // order alone cannot give the right answer.
    const Building& nearest = place("goldenBrain", 70, 20);
    Actor& zombie = spawn("zombie", 20, 20);
    zombie.setJob("move_mob");
    zombie.currentJobIndex = 0;
    zombie.doJob();
    EXPECT_EQ(zombie.pathTarget, nearest.currentTile);
}

} // namespace
