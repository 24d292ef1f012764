/*
 * Checks what traits do to their bearers and to those around them, by calling the effects directly
 * instead of letting time pass. Creatures are spawned with their traits, the chunks are told who
 * stands where if an effect looks for neighbours, and then the effect is triggered once or many
 * times. Effects that depend on chance are repeated up to a limit that makes a miss unlikely.
 * Changes to traits are read after updateStats.
 */
#include "creatures/Actor.h"
#include "support/TestWorld.h"
#include "world/regions/UnitZones.h"
#include "world/tiles/TileType.h"

#include <gtest/gtest.h>

namespace {

class TraitEffects : public testing::Test {
protected:
    Actor& spawn(std::string_view pSpecies, int pX, int pY, std::initializer_list<Trait> pTraits = {}) {
        Actor& actor = *world().createNewUnit(pSpecies, &land.tile(pX, pY));
        for (const Trait trait : pTraits) actor.addTrait(trait);
        // Comes after the traits are added, so that the current stats take them into account.
        actor.updateStats();
        return actor;
    }

    /// Lets the chunks learn who stands where.
    static void settle() { world().unitZones->recalc(); }

    static void tick(Actor& pActor, int pTimes) {
        for (int i = 0; i < pTimes; ++i) pActor.specialEffectTimer();
    }

    TestWorld land{"soil"};
};

} // namespace

TEST_F(TraitEffects, AHealerHealsOthersNearbyAndCuresTheirPlagueButNotItself) {
    Actor& healer = spawn("sheep", 40, 40, {Trait::healing_aura});
    Actor& near = spawn("sheep", 42, 40, {Trait::plague});
    Actor& far = spawn("sheep", 60, 40);
    for (Actor* hurt : {&healer, &near, &far}) hurt->data.health = 10;
    settle();
    // Called directly with an amount of 10, so the near sheep goes from 10 to 20. It stands two
    // tiles away, the far one twenty.
    healer.healingAura(*healer.currentTile, 10);
    EXPECT_EQ(healer.data.health, 10);
    EXPECT_EQ(near.data.health, 20);
    EXPECT_EQ(far.data.health, 10);
    near.updateStats();
    EXPECT_FALSE(near.haveTrait(Trait::plague));
}

TEST_F(TraitEffects, RegenerationNeedsAFullStomachInThoseThatEat) {
    Actor& sheep = spawn("sheep", 40, 40, {Trait::regeneration});
    ASSERT_TRUE(sheep.stats->needFood);
    sheep.data.health = 1;
    // An empty stomach must block the healing in all hundred tries; at 50 a single success among
    // them is enough.
    sheep.data.hunger = 0;
    tick(sheep, 100);
    EXPECT_EQ(sheep.data.health, 1);
    sheep.data.hunger = 50;
    tick(sheep, 100);
    EXPECT_GT(sheep.data.health, 1);
}

TEST(TraitEffectsAmongRats, MoreThanTenTogetherBreedThePlagueForThoseAroundThem) {
    // Either side of the limit: ten rats must never infect the sheep, eleven must do so within the
    // rounds allowed.
    for (const int crowd : {10, 11}) {
        TestWorld test("soil", crowd);
        std::vector<Actor*> rats;
        for (int i = 0; i < crowd; ++i)
            rats.push_back(world().createNewUnit("rat", &test.tile(40 + i % 4, 40 + i / 4)));
        // The rats fill rows of four from (40, 40), so the eleventh, when there is one, shares
        // this tile with the sheep.
        Actor& sheep = *world().createNewUnit("sheep", &test.tile(42, 42));
        world().unitZones->recalc();
        ASSERT_EQ(rats[0]->countRatsNearby(), crowd);
        // Rats themselves are immune: they only carry it.
        for (int round = 0; round < 2000 && !sheep.haveTrait(Trait::plague); ++round) {
            // The rats take turns, and the loop stops once the sheep is ill. With ten rats it runs
            // through all 2000 rounds.
            rats[round % crowd]->specialEffectTimer();
            sheep.updateStats();
        }
        EXPECT_EQ(sheep.haveTrait(Trait::plague), crowd > 10) << crowd;
    }
}

TEST_F(TraitEffects, BurningFeetInWaterLightTheShoreButNotTheirOwnTileAndColdAurasFreeze) {
    land.paint("grass", {30, 30, 40, 20});
    // A single tile of water in the grass, so that every neighbour is ground that can burn.
    land.paint("shallow_waters", {40, 40, 1, 1});
    Actor& walker = spawn("unit_human", 40, 40, {Trait::burning_feet});
    ASSERT_TRUE(walker.isInWater());
    walker.specialEffectTimer();
    EXPECT_FALSE(land.tile(40, 40).data.fire);
    for (const WorldTile* neighbour : land.tile(40, 40).neighbours) EXPECT_TRUE(neighbour->data.fire);

    Actor& cold = spawn("unit_human", 60, 40, {Trait::cold_aura});
    tick(cold, 40);
    int frozen = 0;
    // Adds one for each frozen tile in the row, four to either side of the creature.
    for (int x = 56; x <= 64; ++x) frozen += land.tile(x, 40).Type().frozen;
    EXPECT_GT(frozen, 0);
}

TEST_F(TraitEffects, TheInfectedAndThePlaguedShakeFromIt) {
    Actor& sick = spawn("unit_human", 40, 40, {Trait::infected, Trait::plague});
    sick.specialEffectTimer();
    EXPECT_FLOAT_EQ(sick.shakeTimer.timer, 0.4f);
}

TEST_F(TraitEffects, AnInfectedHitTakesATenthOfTheHealthButNeverLessThanAHundred) {
    struct Case {
        int health;
        int hit;
    };
    // A tenth of 2000 is 200. A tenth of 50 would be 5, so the minimum of 100 applies, and the
    // health may drop below zero.
    for (const Case& each : {Case{2000, 200}, Case{50, 100}}) {
        Actor& sick = spawn("sheep", 40, 40, {Trait::infected});
        sick.data.health = each.health;
        // Stops at the first loss, so that the difference is that of one hit. Armour then lowers
        // it: with 10 armour, 200 becomes 180.
        for (int tick = 0; tick < 1000 && sick.data.health == each.health; ++tick) sick.specialEffectTimer();
        const auto expected =
            static_cast<int>(static_cast<float>(each.hit) * (1 - static_cast<float>(sick.curStats.armor) / 100));
        EXPECT_EQ(each.health - sick.data.health, expected) << each.health;
    }
}
