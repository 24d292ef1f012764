// A creature's step and its decisions: what stops it deciding, what it lets go of, and what goes on while paused.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "support/WildsTest.h"
#include "world/Config.h"
#include "world/ListExtensions.h"
#include "world/tiles/TileZone.h"

namespace {

class Decisions : public WildsTest {
protected:
    Decisions() {
        map.paint("deep_ocean", {0, 0, 16, 16});
        map.settle();
    }

    // The pause flag is not part of the map and outlasts the test, so it is cleared here even when
    // an assertion ends the test early.
    ~Decisions() override { Config::paused = false; }
};

TEST_F(Decisions, AFighterLetsGoOfATargetThatIsDeadOrBelongsToNobody) {
    Actor& human = spawn("unit_human", 20, 20);
    Actor& orc = spawn("unit_orc", 40, 40);
    Actor& elf = spawn("unit_elf", 40, 20);

    human.core.attackTarget = orc;
    orc.setKingdom(nullptr);
    // A timer below zero means no wait is left, so the very next frame brings a decision.
    human.core.timer_action = -1;
    map.frames(1);
    // Compared with the orc and not with null, since the human is free to take up another enemy in
    // the same frame.
    EXPECT_NE(human.core.attackTarget, &orc);

    human.core.attackTarget = elf;
    elf.killHimself();
    map.frames(1);
    EXPECT_EQ(human.core.attackTarget, nullptr);
}

TEST_F(Decisions, ACitizenLetsGoOfOneWithWhomItsKingdomIsAtPeace) {
    Actor& founder = spawn("unit_human", 60, 60);
    // Founding a city asks for a zone marked as good for one, so the mark is set by hand instead
    // of waiting for the world to do it.
    founder.currentTile->zone->goodForNewCity = true;
    ASSERT_EQ(founder.checkSettlerAction(), ExecuteEvent::True);
    Actor& neighbour = spawn("unit_human", 61, 60);
    // Gives the neighbour the founder's kingdom; the check below makes sure of it, because the
    // test means nothing if the two are strangers.
    neighbour.civUnitAction();
    ASSERT_EQ(neighbour.kingdom, founder.kingdom);
    ASSERT_TRUE(founder.kingdom->isCiv());

    founder.core.attackTarget = neighbour;
    founder.core.timer_action = -1;
    map.frames(1);
    EXPECT_EQ(founder.core.attackTarget, nullptr);
}

TEST_F(Decisions, WhileItWaitsItNeitherDecidesNorWalks) {
    Actor& sheep = spawn("sheep", 20, 20);
    sheep.moveTo(map.tile(21, 20));
    const Vec3 start = sheep.currentPosition;
    // The walk is ordered before the wait begins. Ten frames are too short to use up the half
    // second, so the sheep stays put; the further 0.4 seconds carry it past the end, and it moves
    // on.
    sheep.core.timer_action = 0.5f;
    map.frames(10);
    EXPECT_EQ(sheep.currentPosition, start);
    EXPECT_TRUE(sheep.commands.empty()) << "no job asked for";
    runFor(0.4f);
    EXPECT_NE(sheep.currentPosition, start);
}

TEST_F(Decisions, AQueuedCommandRunsOnceWhateverItsAnswer) {
    Actor& sheep = spawn("sheep", 20, 20);
    Actor& stray = spawn("sheep", 22, 20);
    // Without a kingdom the stray cannot be fought, so the queued order is bound to fail when it
    // runs.
    stray.setKingdom(nullptr);
    sheep.core.timer_action = -1;
    // With false as the last argument the fight is queued and not begun, hence the answer Continue
    // and one command waiting.
    EXPECT_EQ(CommandMan::newCommandFight(sheep, stray, false), ExecuteEvent::Continue);
    ASSERT_EQ(sheep.commands.size(), 1u);
    map.frames(1);
    EXPECT_TRUE(sheep.commands.empty()) << "nobody fights one who belongs to no kingdom, and the order is gone";
    EXPECT_EQ(sheep.core.attackTarget, nullptr);
    // The failed order used up the first frame's decision. It takes a second frame for the empty
    // queue to be filled again from the job.
    map.frames(1);
    EXPECT_EQ(sheep.commands.size(), 1u) << "the job's next command";
}

TEST_F(Decisions, ANewTaskForgetsTheOldOnesTargetsAndWait) {
    Actor& sheep = spawn("sheep", 20, 20);
    sheep.setTileTarget(&map.tile(22, 20));
    sheep.actorTarget = spawn("sheep", 22, 22);
    sheep.core.timer_action = 4;
    sheep.setTask(*ActorTask::get("random_move"));
    EXPECT_EQ(sheep.tileTarget, nullptr);
    // The link between creature and tile runs both ways, so the tile must forget the creature too,
    // or it would go on counting as someone's target.
    EXPECT_EQ(map.tile(22, 20).targetedBy, nullptr);
    EXPECT_EQ(sheep.actorTarget, nullptr);
    EXPECT_EQ(sheep.core.timer_action, 0);
    // An index of -1 stands before the first step, so moving on by one starts the new task at step
    // 0.
    EXPECT_EQ(sheep.currentTaskIndex, -1);
}

TEST_F(Decisions, PausedAFishOnLandStillDiesButFireWaits) {
    // The painted sea ends at x = 15, so this fish lies on dry land.
    Actor& piranha = spawn("piranha", 20, 20);
    Actor& sheep = spawn("sheep", 30, 20);
    sheep.currentTile->setFire();
    const int health = sheep.data.health;
    Config::paused = true;
    map.frames(2);
    EXPECT_FALSE(piranha.isAlive());
    EXPECT_EQ(sheep.data.health, health);

    Config::paused = false;
    // Marks the sheep as still showing an earlier hurt, a state that could hold back a second hit.
    // Fire must take its 5 all the same, in the first frame after the pause.
    sheep.core.colorEffect = 1;
    map.frames(1);
    EXPECT_EQ(sheep.data.health, health - 5) << "fire does not wait for the last hurt to fade";
}

TEST_F(Decisions, ThinIceCracksUnderAWalkerButNotUnderAFlyer) {
    map.paint("shallow_waters_frozen", {20, 20, 2, 1});
    map.settle();
    WorldTile& walked = map.tile(20, 20);
    WorldTile& flownOver = map.tile(21, 20);
    // One point of health is left, so a single frame of weight brings the ice to 0, and the frame
    // after it turns the tile into open water.
    walked.health = flownOver.health = 1;
    // The long wait keeps both creatures on their tiles for the two frames; a step aside would
    // spoil the comparison.
    spawn("sheep", 20, 20).core.timer_action = 10;
    spawn("bee", 21, 20).core.timer_action = 10;
    map.frames(1);
    EXPECT_EQ(walked.health, 0);
    EXPECT_EQ(flownOver.health, 1);
    map.frames(1);
    EXPECT_EQ(walked.Type().name, "shallow_waters");
    EXPECT_EQ(flownOver.Type().name, "shallow_waters_frozen");
}

class Jobs : public WildsTest {};

// The peaceful law leaves the second place of the round without a task. That place is still used
// up, so the next call moves on to random_move and does not get stuck.
TEST_F(Jobs, TheRoundOfAJobGoesOnlyWhenTheCreatureIsFree) {
    Actor& zombie = spawn("zombie", 20, 20);
    zombie.setJob("move_mob");
    world().worldLaws->world_law_peaceful_monsters.boolVal = true;
    for (const std::string expected : {"random_move", "", "random_move"}) {
        // Frees the zombie first, since doJob does not advance while a task is still held, as the
        // check after the loop shows.
        zombie.finishTask();
        zombie.doJob();
        EXPECT_EQ(zombie.currentTask ? zombie.currentTask->name : "", expected);
    }
    const int index = zombie.currentJobIndex;
    zombie.doJob();
    EXPECT_EQ(zombie.currentJobIndex, index) << "it still has its task";
    EXPECT_FALSE(zombie.isUsingPath()) << "the peaceful law keeps it from the brains";
    world().worldLaws->world_law_peaceful_monsters.boolVal = false;
}

TEST_F(Jobs, AnEmptyJobIdChangesNothingAndTheSameJobStartsAgain) {
    Actor& sheep = spawn("sheep", 20, 20);
    const ActorJob* job = sheep.job;
    ASSERT_TRUE(job);
    // Set away from its start by hand, so that a restart can be told from a call that did nothing:
    // the index either stays 1 or falls back to -1.
    sheep.currentJobIndex = 1;
    sheep.setJob("");
    EXPECT_EQ(sheep.job, job);
    EXPECT_EQ(sheep.currentJobIndex, 1);
    sheep.setJob(job->id);
    EXPECT_EQ(sheep.currentJobIndex, -1);
}

TEST_F(Jobs, AnEggTakesNoTask) {
    Actor& egg = spawn("egg_chicken", 20, 20);
    egg.setJob("random_move");
    egg.doJob();
    EXPECT_EQ(egg.currentTask, nullptr);
}

TEST_F(Jobs, ASettlerJoinsACityOfItsKingdomWhereItStandsAndLeavesItsOldOne) {
    Actor& founder = spawn("unit_human", 30, 30);
    founder.currentTile->zone->goodForNewCity = true;
    ASSERT_EQ(founder.checkSettlerAction(), ExecuteEvent::True);
    City& home = *founder.city;

    Actor& pioneer = spawn("unit_human", 31, 30);
    pioneer.civUnitAction();
    ASSERT_EQ(pioneer.city, &home);
    // Far from home and on a zone marked as good, so the pioneer founds a second city. It had
    // already joined the kingdom, and the colony belongs to that kingdom too.
    pioneer.setCurrentTilePosition(map.tile(100, 100));
    pioneer.currentTile->zone->goodForNewCity = true;
    ASSERT_EQ(pioneer.checkSettlerAction(), ExecuteEvent::True);
    City& colony = *pioneer.city;
    ASSERT_NE(&colony, &home);
    EXPECT_EQ(colony.kingdom, home.kingdom) << "a settler of a kingdom builds for it";

    Actor& follower = spawn("unit_human", 32, 30);
    follower.civUnitAction();
    ASSERT_EQ(follower.city, &home);
    // One tile from where the colony was founded, so the follower finds a city of its own kingdom
    // under its feet and joins it.
    follower.setCurrentTilePosition(map.tile(101, 101));
    EXPECT_EQ(follower.checkSettlerAction(), ExecuteEvent::True);
    EXPECT_EQ(follower.city, &colony);
    // Membership is kept in the creature and in each city's list, so a move must update all three.
    EXPECT_FALSE(listContains(home.units, &follower));
    EXPECT_TRUE(listContains(colony.units, &follower));
    EXPECT_EQ(world().citiesList.size(), 2u) << "joined, not founded";
}

// The sheep was in no house to begin with, and its wait of 5 is dropped nevertheless.
TEST_F(Jobs, LeavingAHouseAlwaysEndsTheWait) {
    Actor& sheep = spawn("sheep", 20, 20);
    sheep.core.timer_action = 5;
    sheep.exitHouse();
    EXPECT_EQ(sheep.core.timer_action, 0);
}

} // namespace
