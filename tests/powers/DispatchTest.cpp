/*
 * Uses god powers as a player's click would and checks what they leave in the world. A click goes
 * through the world with the power's own amount, and the tests then read the creature list, the
 * selection held in Config, or the state of the effects. Effects are stepped on their own, so
 * creatures do not act while a gate opens or an arrow flies. The selection is global and outlives
 * a single test world.
 */
#include "assets/AssetManager.h"
#include "assets/ProjectileAsset.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "platform/core/Time.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/StackEffects.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/regions/UnitZones.h"

#include <gtest/gtest.h>
#include <set>

namespace {

void use(std::string_view pID, Vec2i pPos) {
    const GodPower* power = AssetManager::powers.get(pID);
    world().Clicked(pPos, power->amountPerClick, power);
}

// The new unit is dereferenced at once, so this suits only species that can be made on the given
// tile.
Actor& place(std::string_view pSpecies, int pX, int pY) {
    return *world().createNewUnit(pSpecies, world().GetTile(pX, pY));
}

/// Lets the tiles and chunks learn who stands on them.
void registerCreatures() {
    world().unitZones->recalc();
}

void runEffects(int pSteps) {
    for (int i = 0; i < pSteps; ++i) world().stackEffects->update(Time::FIXED_STEP);
}

} // namespace

TEST(Dispatch, SpawnedCitizensAreGrownNomadsAndZombiesComeInFourKinds) {
    TestWorld test("soil");
    use("orcs", {20, 20});
    const Actor& orc = *world().creaturesList.front();
    EXPECT_EQ(orc.data.age, 18);
    EXPECT_EQ(orc.kingdom, world().kingdoms->getHidden("nomads_orc"));

    std::set<std::string> kinds;
    // The kind is drawn anew on each use. With even odds, sixty draws make it almost certain that
    // four kinds turn up, and the exact set also rules out a fifth.
    for (int i = 0; i < 60; ++i) {
        use("zombies", {40, 40});
        kinds.insert(world().creaturesList.back()->stats->id);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"zombie", "zombie_orc", "zombie_dwarf", "zombie_elf"}));
}

TEST(Dispatch, ACreatureThatCannotBeMadeEndsTheUse) {
    TestWorld test("soil");
    // A copy is changed, so the shared power in the library keeps its species. Being in no
    // library, the copy has to be clicked directly and not through use().
    GodPower power = *AssetManager::powers.get("humans");
    power.actorStatsId = "nobody";
    world().Clicked({20, 20}, 1, &power);
    EXPECT_TRUE(world().creaturesList.empty());
}

TEST(Dispatch, SelectingTakesTheCityUnderThePointerAndOnlyThere) {
    TestWorld test("soil");
    const Handle<City> city =
        world().buildNewCity(*test.tile(40, 40).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    ASSERT_TRUE(city);
    // The selection may still hold something from an earlier test, so it is emptied before the
    // misses are checked.
    Config::selectedCity = {};
    Config::selectedKingdom = {};

    for (const std::string_view id : {"citySelect", "relations"}) use(id, {100, 100});
    EXPECT_FALSE(Config::selectedCity);
    EXPECT_FALSE(Config::selectedKingdom);
    // A selecting power must not fall through to spawning when it finds no city.
    EXPECT_TRUE(world().creaturesList.empty());

    use("citySelect", {41, 41});
    EXPECT_EQ(Config::selectedCity.get(), city.get());
    // A second tap with the kingdom's relations shown opens its window, and keeps it selected.
    for (int tap = 0; tap < 2; ++tap) {
        use("relations", {41, 41});
        EXPECT_EQ(Config::selectedKingdom, city->kingdom) << tap;
    }
}

// The sheep stand 3, 2 and 2 tiles from (20, 20). The first one made is the farthest and loses; of
// the two that tie, the one made earlier wins. From (27, 20) the nearest is 4 tiles away, out of
// reach.
TEST(Dispatch, InspectingPicksTheFirstOfTheNearestWithinThreeTiles) {
    TestWorld test("soil");
    place("sheep", 23, 20);
    Actor& first = place("sheep", 18, 20);
    place("sheep", 20, 22);
    use("inspect", {27, 20});
    EXPECT_FALSE(Config::selectedUnit);
    use("inspect", {20, 20});
    EXPECT_EQ(Config::selectedUnit.get(), &first);
}

TEST(Dispatch, TheGreatGateLocksTheControlsAndReleasesOneCrab) {
    TestWorld test("soil");
    use("giantCrab", {40, 40});
    // Ten steps are still within the opening of the gate: the lock is on, but the crab has not
    // come out.
    runEffects(10);
    EXPECT_TRUE(world().stackEffects->isLocked());
    EXPECT_TRUE(world().creaturesList.empty());
    runEffects(200);
    EXPECT_FALSE(world().stackEffects->isLocked());
    ASSERT_EQ(world().creaturesList.size(), 1u);
    EXPECT_EQ(world().creaturesList.front()->stats->id, "giantCrab");
}

TEST(Dispatch, DivineLightCuresTheLivingAndBurnsTheDead) {
    TestWorld test("soil");
    test.settle();
    Actor& sick = place("unit_human", 20, 20);
    Actor& dead = place("skeleton", 21, 20);
    for (const Trait trait : {Trait::plague, Trait::crippled, Trait::madness}) sick.addTrait(trait);
    sick.updateStats();
    // Madness has its own kingdom, so the cure must also send the human back to the nomads of its
    // race.
    sick.setKingdom(world().kingdoms->getHidden("mad"));
    const int health = dead.data.health;
    // The light finds creatures through the tiles and chunks, so they have to be registered after
    // placing and before the use.
    registerCreatures();

    use("divineLight", {20, 20});
    // s_traits is read below, so the stats are worked out again from the traits that remain.
    sick.updateStats();
    EXPECT_FALSE(sick.s_traits.hasAny({Trait::plague, Trait::crippled, Trait::madness}));
    EXPECT_EQ(sick.kingdom, world().kingdoms->getHidden("nomads_human"));
    EXPECT_LT(dead.data.health, health);
}

TEST(Projectiles, StrikeOnlyWhileTheirShooterIsThere) {
    for (const bool shooterStays : {true, false}) {
        TestWorld test("soil");
        test.settle();
        Actor& archer = place("skeleton", 20, 20);
        Actor& target = place("unit_human", 28, 20);
        const int health = target.data.health;
        registerCreatures();

        Projectile& arrow = world().stackEffects->startProjectile(archer.currentPosition, target.currentPosition,
                                                                  *AssetManager::projectiles.get("arrow"));
        // startProjectile takes positions alone; the shooter and the target are attached
        // afterwards, before the first step.
        arrow.byUnit = archer;
        arrow.targetObject = target;
        // The shooter dies with the arrow already in the air, and the target must then stay
        // unhurt.
        if (!shooterStays) archer.killHimself(true);
        runEffects(40);
        EXPECT_EQ(target.data.health < health, shooterStays);
    }
}
