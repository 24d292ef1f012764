/*
 * Follows creatures from birth through growth, mating, feeding and sickness to death and rising
 * again, along with the lists and counters that must keep up with them. Single steps are called
 * directly where a rule is tested, and time is run where a timer or a journey is. Species records
 * and game statistics are shared beyond one test, so changed records are put back and counters are
 * compared with their value beforehand. Where a creature or building may vanish, a Handle is held,
 * which turns false once its object is gone.
 */
#include "assets/AssetManager.h"
#include "civilisation/buildings/components/Beehive.h"
#include "civilisation/buildings/components/UnitSpawner.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/components/Baby.h"
#include "creatures/components/Bee.h"
#include "devtools/ConsistencyCheck.h"
#include "persistence/GameStats.h"
#include "support/WildsTest.h"
#include "world/ListExtensions.h"

namespace {

using LifeCycle = WildsTest;

TEST_F(LifeCycle, ABodyRisesOnceAndLeavesItsPeaceAndItsDragonFireBehind) {
    Actor& sheep = spawn("sheep", 20, 20);
    sheep.data.age = 7;
    sheep.data.kills = 3;
    sheep.data.children = 2;
    sheep.data.favorite = true;
    sheep.data.traits = {"peaceful", "wise"};
    sheep.killHimself();
    world().turnIntoZombie(sheep);
    // The second call must do nothing: the list holds the body and one zombie, not two.
    world().turnIntoZombie(sheep);
    ASSERT_EQ(world().creaturesList.size(), 2u);
    const Actor& zombie = *world().creaturesList.back();
    EXPECT_EQ(zombie.stats->id, "zombie");
    EXPECT_EQ(std::tuple(zombie.data.age, zombie.data.kills, zombie.data.children, zombie.data.favorite),
              std::tuple(7, 3, 2, true));
    EXPECT_TRUE(zombie.haveTrait(Trait::wise));
    EXPECT_FALSE(zombie.haveTrait(Trait::peaceful));
    EXPECT_FALSE(sheep.spriteRenderer.enabled);

    Actor& dragon = spawn("dragon", 32, 32);
    dragon.killHimself();
    world().turnIntoZombie(dragon);
    const Actor& undead = *world().creaturesList.back();
    EXPECT_EQ(undead.stats->id, "zombie_dragon");
    for (const char* fire : {"fire_blood", "fire_proof"}) EXPECT_FALSE(listContains(undead.data.traits, fire)) << fire;

    ActorStats& wolves = *AssetManager::unitStats.get("wolf");
    // Swaps in a form that does not exist, keeping the real one. It is put back before the checks,
    // so that later users of the wolf's record are not affected.
    const std::string form = std::exchange(wolves.zombieID, "zombie_unicorn");
    Actor& wolf = spawn("wolf", 40, 40);
    wolf.killHimself();
    world().turnIntoZombie(wolf);
    wolves.zombieID = form;
    EXPECT_EQ(world().creaturesList.back().get(), &wolf) << "no form to rise in";
    EXPECT_TRUE(wolf.spriteRenderer.enabled);
}

// The other bear and the beetle are nearer than the lamb but are not prey for it. The optional
// argument is the least age: 3 still admits the ewe, who is three, and 4 leaves nobody.
TEST_F(LifeCycle, AHunterChoosesTheNearestPreyThatSuitsIt) {
    Actor& bear = spawn("bear", 20, 20);
    spawn("bear", 21, 20);
    spawn("beetle", 20, 21);
    const Actor& lamb = spawn("sheep", 23, 20);
    Actor& ewe = spawn("sheep", 26, 20);
    ewe.data.age = 3;

    EXPECT_EQ(bear.findMeatSource(), &lamb);
    EXPECT_EQ(bear.findMeatSource(3), &ewe);
    EXPECT_EQ(bear.findMeatSource(4), nullptr);
}

TEST_F(LifeCycle, AnIslandHoldsOnlySoManyOfAKind) {
    map.paint("deep_ocean", {0, 0, 128, 128});
    // The grass is 48 by 16 tiles, which makes the three regions that the limit of five sheep is
    // reckoned from.
    map.paint("grass", {16, 16, 48, 16});
    map.settle();
    Actor& ewe = spawn("sheep", 20, 20);
    EXPECT_FALSE(ewe.checkSexyTime()) << "no partner";

    for (int i = 0; i < 3; ++i) spawn("sheep", 22, 20);
    // One below the hunger needed for mating, which is 60, so the bound is tested from both sides.
    ewe.data.hunger = 59;
    EXPECT_FALSE(ewe.checkSexyTime());
    ewe.data.hunger = 60;
    EXPECT_TRUE(ewe.checkSexyTime());

    // Four sheep were still under the limit; this one makes five, and the breeding stops.
    spawn("sheep", 22, 20);
    EXPECT_FALSE(ewe.checkSexyTime()) << "three regions hold five";
}

TEST_F(LifeCycle, APartnerIsTheNearestFreeOneOnTheIslandWithinFiftyTiles) {
    map.paint("deep_ocean", {0, 100, 128, 4});
    map.settle();
    Actor& ewe = spawn("sheep", 20, 20);
    // Fifty across and five up is about 50.2 tiles, just too far, while the next sheep at exactly
    // 50 counts.
    spawn("sheep", 70, 25);
    EXPECT_EQ(world().findPartner(ewe), nullptr);
    const Actor& atFifty = spawn("sheep", 70, 20);
    EXPECT_EQ(world().findPartner(ewe), &atFifty);

    spawn("sheep", 20, 110);
    // Nearest of all, but still resting and so not to be chosen.
    Actor& resting = spawn("sheep", 21, 20);
    resting.restAfterSex();
    resting.timerReproduction.update(Time::FIXED_STEP);
    const Actor& first = spawn("sheep", 25, 20);
    // Five tiles to the left, as far as the one before it to the right, so the order in the race
    // has to decide.
    spawn("sheep", 15, 20);
    EXPECT_EQ(world().findPartner(ewe), &first) << "of two as near, the first of the race";
    // Rest matters for the one chosen and not for the one who looks, so the resting sheep still
    // finds the ewe.
    EXPECT_EQ(world().findPartner(resting), &ewe);
}

TEST_F(LifeCycle, PeaceWithMonstersEndsOnlyTheFightsThatInvolveThem) {
    Actor& zombie = spawn("zombie", 20, 20);
    Actor& sheep = spawn("sheep", 22, 20);
    Actor& human = spawn("unit_human", 40, 40);
    Actor& orc = spawn("unit_orc", 42, 40);
    Actor& wolf = spawn("wolf", 60, 60);
    ASSERT_TRUE(zombie.kingdom->monsters);
    zombie.core.attackTarget = sheep;
    sheep.core.attackTarget = zombie;
    human.core.attackTarget = orc;
    wolf.core.attackTarget = spawn("sheep", 62, 60);
    // Leaves the wolf aiming at a sheep already destroyed, so the walk over all fights has to cope
    // with a target that is gone.
    wolf.core.attackTarget->asActor()->killHimself(true);

    // With true, a fight ends if either side is a monster: the zombie's own, and the sheep's
    // against it. The human and the orc fight on until the call with false.
    world().stopAttacksFor(true);
    EXPECT_FALSE(zombie.core.attackTarget);
    EXPECT_FALSE(sheep.core.attackTarget);
    EXPECT_EQ(human.core.attackTarget.get(), &orc);
    world().stopAttacksFor(false);
    EXPECT_FALSE(human.core.attackTarget);
}

TEST_F(LifeCycle, ARaceListsItsLivingInTheOrderOfTheirBirthAsDeathsAndBirthsComeAndGo) {
    // Partners are chosen by that order, first of the nearest.
    std::vector<Actor*> bornInOrder;
    // The fixed seed makes the same run of births and deaths each time, so a failing step can be
    // found again.
    Random chance(11);
    for (int step = 0; step < 1500; ++step) {
        if (bornInOrder.empty() || chance.range(0, 3) == 0) {
            bornInOrder.push_back(&spawn("sheep", chance.range(20, 100), chance.range(20, 100)));
        } else {
            // The upper bound is left out of the range, so the offset always points at a living
            // sheep.
            const auto dying = bornInOrder.begin() + chance.range(0, countOf(bornInOrder));
            (*dying)->killHimself(/*pDestroy=*/chance.range(0, 2) == 0);
            bornInOrder.erase(dying);
            // With no sheep left there is no front() to reach the race through.
            if (bornInOrder.empty()) continue;
        }
        const RaceUnits& flock = bornInOrder.front()->race->units;
        ASSERT_EQ(std::vector<Actor*>(flock.begin(), flock.end()), bornInOrder) << "step " << step;
        ASSERT_EQ(flock.size(), bornInOrder.size());
    }
}

TEST_F(LifeCycle, TheCheckOfTheWorldKnowsARaceThatListsTheDeadOrMissesTheLiving) {
    Actor& sheep = spawn("sheep", 20, 20);
    RaceUnits& flock = sheep.race->units;
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
    flock.clear();
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{"race sheep does not list all its living"});
    flock.add(sheep);
    // Clearing the flag directly goes round the handling of a death, so the race is not told and
    // keeps listing the sheep.
    sheep.core.alive = false;
    EXPECT_THAT(ConsistencyCheck::violations(), testing::Contains(testing::HasSubstr("lists what is not its own")));
    sheep.core.alive = true;
}

TEST_F(LifeCycle, ACreatureRemovedMidFrameKeepsItsCoreUntilTheFrameEndsAndThenPassesItOnFresh) {
    Actor& wolf = spawn("wolf", 20, 20);
    // Kept to compare addresses: the record must not be handed on while the wolf's step may still
    // use it, but may serve a new creature afterwards.
    ActorCore* const core = &wolf.core;
    wolf.killHimself(/*pDestroy=*/true);
    // What is left of its step still reads and writes it.
    wolf.core.attackTimer = 0.5f;
    const Actor& bornMeanwhile = spawn("sheep", 21, 20);
    EXPECT_NE(&bornMeanwhile.core, core);
    EXPECT_FALSE(wolf.isAlive());
    EXPECT_EQ(wolf.core.attackTimer, 0.5f);

    // Does by hand what the end of a frame does; until then the destroyed wolf holds on to its
    // record.
    freeDestroyedObjects();
    const Actor& next = spawn("sheep", 22, 20);
    EXPECT_EQ(&next.core, core) << "a freed record serves again";
    EXPECT_TRUE(next.isAlive());
    // The wolf left 0.5 in this field, so a 0 shows that the record is reset before it is used
    // again.
    EXPECT_EQ(next.core.attackTimer, 0);
}

TEST_F(LifeCycle, ALambIsBornTinyAndGrows) {
    Actor& ewe = spawn("sheep", 20, 20);
    const Actor& ram = spawn("sheep", 26, 20);
    ASSERT_TRUE(ewe.checkSexyTime());
    ASSERT_TRUE(runUntil(15, [] { return all("sheep").size() == 3; }));

    const Actor& lamb = *all("sheep").back();
    EXPECT_LT(lamb.actorScale, lamb.targetScale / 2);
    EXPECT_EQ(lamb.data.hunger, 50);
    // Both parents count the one lamb, so their sum is 2.
    EXPECT_EQ(ewe.data.children + ram.data.children, 2);
    runFor(10);
    EXPECT_EQ(lamb.actorScale, lamb.targetScale);
}

TEST_F(LifeCycle, AnEggHatchesWithItsNameAndMark) {
    // A lone chicken is enough: it needs no partner, and its egg is there as soon as the call
    // returns.
    ASSERT_TRUE(spawn("chicken", 20, 20).checkSexyTime());
    // Removed without counting a death, so the total of 0 at the end speaks for the egg: hatching
    // replaces it and is not recorded as dying.
    all("chicken")[0]->killHimself(true, AttackType::None, false);
    Actor& egg = *all("egg_chicken").at(0);
    egg.data.firstName = "Pip";
    egg.data.favorite = true;
    const int born = GameStats::data.creaturesBorn;

    // Hatching takes about 100 seconds, checked at 99 and again at 101.
    runFor(99);
    EXPECT_TRUE(all("chick").empty());
    runFor(2);
    ASSERT_EQ(world().creaturesList.size(), 1);
    const Actor& chick = *all("chick").at(0);
    EXPECT_EQ(chick.data.firstName, "Pip");
    EXPECT_TRUE(chick.data.favorite);
    EXPECT_EQ(GameStats::data.creaturesBorn, born + 1);
    EXPECT_EQ(world().mapStats.deaths, 0);
}

TEST_F(LifeCycle, AChildGrowsUpAsItselfButNoLongerPeaceful) {
    Actor& child = spawn("baby_orc", 20, 20);
    child.data.firstName = "Pip";
    child.addTrait(Trait::wise);
    EXPECT_EQ(child.getComponent<Baby>()->timerGrow, 120);
    // Cuts the 120 seconds short once the starting value has been checked.
    child.getComponent<Baby>()->timerGrow = 1;
    const int born = GameStats::data.creaturesBorn;

    runFor(2);
    ASSERT_EQ(world().creaturesList.size(), 1);
    const Actor& adult = *all("unit_orc").at(0);
    EXPECT_EQ(adult.data.firstName, "Pip");
    EXPECT_TRUE(adult.haveTrait(Trait::wise));
    EXPECT_FALSE(adult.haveTrait(Trait::peaceful));
    // Growing up is not a birth, whereas hatching raises this counter by one.
    EXPECT_EQ(GameStats::data.creaturesBorn, born);
}

TEST_F(LifeCycle, AChildWithNoAdultToBecomeStaysAChild) {
    ActorStats& species = *AssetManager::unitStats.get("baby_orc");
    // Names an adult that does not exist, so the change has nothing to turn the child into.
    const std::string adult = std::exchange(species.growIntoID, "orc_giant");
    const Handle<Actor> child = spawn("baby_orc", 20, 20);
    child->getComponent<Baby>()->timerGrow = 1;
    runFor(2);
    species.growIntoID = adult;

    ASSERT_TRUE(child && child->isAlive());
    EXPECT_EQ(world().creaturesList.size(), 1u);
    // The timer was down to 1, so a value above 100 shows that it ran out and was started anew,
    // and the child will try again later.
    EXPECT_GT(child->getComponent<Baby>()->timerGrow, 100);
}

TEST_F(LifeCycle, AHiveKeepsFiveBeesThatBringHoneyAndOutliveIt) {
    map.paint("grass_flowers", {16, 16, 16, 16});
    map.settle();
    const Handle<Building> hive = place("beehive", 20, 20);
    runFor(65);
    ASSERT_EQ(all("bee").size(), 5);
    // The loss of a bee must be noticed by the hive, which then sends out a replacement and stays
    // at five.
    all("bee")[0]->killHimself();
    EXPECT_TRUE(runUntil(11, [] { return all("bee").size() == 5; }));
    EXPECT_TRUE(runUntil(100, [&] { return hive->getComponent<Beehive>()->honey > 0; }));

    hive->completeRemoveBuilding();
    map.frames(1);
    ASSERT_FALSE(hive);
    // This bee's hive is already gone, so its death must get by without reaching for its old home.
    all("bee").at(0)->killHimself();
}

TEST_F(LifeCycle, ABeeWithoutAHiveEndsAsAFlowerWhereOneCanGrow) {
    spawn("bee", 20, 20);
    runFor(1);
    EXPECT_TRUE(world().creaturesList.empty());
    EXPECT_EQ(map.typeAt(20, 20), "grass_flowers");

    // No flower can grow on sand, so the homeless bee must wait there instead of vanishing; once
    // there is grass again, it ends within five seconds.
    map.paint("sand", {0, 0, 128, 128});
    map.settle();
    const Handle<Actor> bee = spawn("bee", 60, 60);
    runFor(5);
    ASSERT_TRUE(bee && bee->isAlive()) << "nowhere yet for its flower";
    map.paint("grass", {0, 0, 128, 128});
    map.settle();
    EXPECT_TRUE(runUntil(5, [&] { return !bee; }));
}

TEST_F(LifeCycle, ABeeFullOfPollenFliesHomeFirst) {
    Building& hive = place("beehive", 20, 20);
    Actor& bee = spawn("bee", 50, 50);
    bee.setHomeBuilding(&hive);
    Bee& round = *bee.getComponent<Bee>();
    round.pollen = 3;
    // Sets up a bee in flight with a full load. The first update may choose its way home but not
    // unload yet, so the pollen stays at 3.
    round.state = BeeState::Moving;
    round.updateBee();
    EXPECT_EQ(bee.pathTarget, hive.currentTile);
    EXPECT_EQ(round.pollen, 3);

    // Put down at the hive, the bee unloads at the next update, and its three pollen become one
    // honey.
    bee.setCurrentTilePosition(*hive.currentTile);
    round.updateBee();
    EXPECT_EQ(round.pollen, 0);
    EXPECT_EQ(hive.getComponent<Beehive>()->honey, 1);
}

TEST_F(LifeCycle, ThePlagueSpreadsOnlyToThoseNearBy) {
    Actor& sick = spawn("sheep", 17, 20);
    Actor& near = spawn("sheep", 23, 20);
    Actor& far = spawn("sheep", 24, 20);
    // Infection is a matter of chance, so 500 tries make it all but certain for the sheep 6 tiles
    // away, while the one at 7 must stay healthy through all of them.
    for (int i = 0; i < 500; ++i) sick.tickPlagueInfection();
    map.frames(1);
    EXPECT_TRUE(near.haveTrait(Trait::plague));
    EXPECT_FALSE(far.haveTrait(Trait::plague));
}

} // namespace
