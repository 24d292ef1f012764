/*
 * Strikes blows through world().newAttack and measures what they do to the target: health lost,
 * push given and infection passed on. Stats are set by hand first, so that the outcome can be
 * compared with exact numbers or, for infection, with an expected share.
 */
#include "support/WildsTest.h"
#include "world/ListExtensions.h"

namespace {

using Attacks = WildsTest;

TEST_F(Attacks, ACriticalBlowCutsDeeperAndAKillThrowsFarther) {
    Actor& orc = spawn("unit_orc", 20, 20);
    orc.curStats.damage = 15;
    orc.curStats.damageCritMod = 1.5f;
    orc.curStats.knockback = 1;
    orc.s_crit_chance = 1;
    // Keeps the stats set above from being recalculated. A critical blow is 15 times 1.5, or 22.5,
    // and costs 22 health.
    orc.statsDirty = false;

    // As multiples of the push of a wound.
    struct Case {
        int health;
        float knockbackReduction;
        int lost;
        float push;
    };
    float wound = 0;
    // The first case must stay a survivable, unreduced hit, because its push becomes the unit for
    // the rest.
    for (const auto [health, reduction, lost, push] :
         {Case{100, 1, 22, 1}, {100, 0.5f, 22, 0.5f}, {100, 0, 22, 0}, {10, 1, 10, 1.5f}}) {
        Actor& sheep = spawn("sheep", 21, 20);
        sheep.curStats.armor = 0;
        sheep.curStats.knockbackReduction = reduction;
        sheep.statsDirty = false;
        sheep.data.health = health;
        world().newAttack(orc, sheep.currentPosition, sheep.currentTile, &sheep);
        // A kill may leave health below zero; clamped, the sheep with 10 health counts as 10 lost,
        // not 22.
        EXPECT_EQ(health - std::max(sheep.data.health, 0), lost);
        if (wound == 0) wound = sheep.core.forceVector.z;
        ASSERT_GT(wound, 0);
        EXPECT_FLOAT_EQ(sheep.core.forceVector.z / wound, push) << "health " << health << ", reduction " << reduction;
        sheep.killHimself(true);
    }
}

TEST_F(Attacks, AZombieInfectsAboutOneBiteInThree) {
    Actor& zombie = spawn("zombie", 20, 20);
    zombie.curStats.damage = 1;
    zombie.statsDirty = false;
    Actor& victim = spawn("unit_human", 21, 20);
    ASSERT_TRUE(victim.stats->canTurnIntoZombie);
    int infected = 0;
    for (int bite = 0; bite < 1000; ++bite) {
        // Healing before each bite and curing after it let every one of the 1000 bites count
        // afresh.
        victim.data.health = 100;
        world().newAttack(zombie, victim.currentPosition, victim.currentTile, &victim);
        infected += victim.haveTrait(Trait::infected);
        victim.removeTrait(Trait::infected);
        victim.updateStats();
    }
    EXPECT_NEAR(infected, 300, 50);
    victim.killHimself(true);

    Actor& human = spawn("unit_human", 21, 20);
    Actor& orc = spawn("unit_orc", 20, 20);
    // At the zombie's rate of infection, 100 blows without one would be all but impossible.
    for (int blow = 0; blow < 100; ++blow) world().newAttack(orc, human.currentPosition, human.currentTile, &human);
    EXPECT_FALSE(listContains(human.data.traits, std::string("infected")));
}

} // namespace
