/*
 * Pins down the rules of fighting: what a hit costs, whom a blow or a shot strikes, which enemies
 * are chosen or refused, and what a kill brings the killer. Each test sets up a small scene, with
 * any sea painted and settled before the creatures are put on it. Some then call one step of the
 * fight directly, such as getHit, newAttack or canAttackTarget, while others let time run until
 * the creatures act by themselves. Stats and timers are often set by hand so that chance and
 * cooldowns cannot blur the expected numbers.
 */
#include "assets/AssetManager.h"
#include "assets/ProjectileAsset.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "powers/effects/Projectile.h"
#include "powers/effects/StackEffects.h"
#include "support/WildsTest.h"

#include <fmt/core.h>

namespace {

using Combat = WildsTest;

TEST_F(Combat, ArmourSoftensOnlyOrdinaryHits) {
    struct Case {
        int armor;
        AttackType type;
        int lost;
    };
    // Armour works as a percentage: 15 at armour 50 leaves 7.5, cut to 7, and armour 100 leaves
    // nothing. Above 100 the sum would turn negative, and the hit then costs 1 instead of healing.
    // Hunger passes armour by, so all 15 are lost at armour 50.
    for (const auto [armor, type, lost] : {Case{0, AttackType::Other, 15},
                                           {50, AttackType::Other, 7},
                                           {100, AttackType::Other, 0},
                                           {120, AttackType::Other, 1},
                                           {50, AttackType::Hunger, 15}}) {
        Actor& sheep = spawn("sheep", 20, 20);
        const int health = sheep.data.health;
        sheep.curStats.armor = armor;
        sheep.getHit(15, true, type);
        EXPECT_EQ(health - sheep.data.health, lost) << "armour " << armor;
        // An ordinary hit also teaches its victim one point of experience, while hunger teaches
        // nothing.
        EXPECT_EQ(sheep.data.experience, type == AttackType::Other ? 1 : 0);
    }
}

TEST_F(Combat, AShakingCreatureIsSparedAndANewLevelSavesFromDeath) {
    Actor& sheep = spawn("sheep", 20, 20);
    sheep.getHit(10, true, AttackType::Fire);
    map.frames(1);
    const int health = sheep.data.health;
    sheep.getHit(10, true, AttackType::Fire);
    EXPECT_EQ(sheep.data.health, health);

    // One point short of the next level, so the point earned by being hit completes it during the
    // deadly blow itself. The second blow finds no level within reach and kills.
    sheep.data.experience = sheep.getExpToLevelup() - 1;
    // False as the last argument lets the blow land although the sheep is still shaking from an
    // earlier one; with the default it would be spared, as above.
    sheep.getHit(1000, true, AttackType::Other, nullptr, false);
    EXPECT_TRUE(sheep.isAlive());
    sheep.getHit(1000, true, AttackType::Other, nullptr, false);
    EXPECT_FALSE(sheep.isAlive());
}

TEST_F(Combat, ABlowStrikesAsManyAsItMayAndEachOnce) {
    Actor& orc = spawn("unit_orc", 20, 20);
    // A chance below zero rules out critical hits, which would upset the exact sums below.
    orc.s_crit_chance = -1;
    orc.curStats.damage = 10;
    orc.curStats.areaOfEffect = 3;
    const std::array near{&spawn("sheep", 21, 20), &spawn("sheep", 22, 20), &spawn("sheep", 21, 21)};
    const Actor& far = spawn("sheep", 28, 20);
    // Sharing a wolf's kingdom makes the sheep enemies that the orc's swing may catch, and puts
    // them under the peaceful law tested at the end.
    for (Actor* sheep : near) sheep->setKingdom(spawn("wolf", 60, 60).kingdom);
    // The creatures were placed and changed sides without a frame in between, so the lookup by
    // zones is rebuilt by hand before a blow searches it.
    world().unitZones->recalc();

    // Health goes back to 50 before each blow, so the three together start from 150 and the result
    // is the loss of that one blow. With nine targets allowed and three in reach it is 150 - 3 *
    // 40 = 30; striking anyone twice would give more.
    const auto damageOfBlow = [&](int pTargets) {
        for (Actor* sheep : near) sheep->data.health = 50;
        orc.curStats.targets = pTargets;
        EXPECT_TRUE(world().newAttack(orc, near[0]->currentPosition, near[0]->currentTile, near[0]));
        return 150 - near[0]->data.health - near[1]->data.health - near[2]->data.health;
    };
    EXPECT_EQ(damageOfBlow(1), 10);
    EXPECT_EQ(damageOfBlow(2), 20);
    EXPECT_EQ(damageOfBlow(9), 30);
    EXPECT_EQ(far.data.health, far.curStats.health);

    // The law spares bystanders but not the chosen target, so the same blow drops from 30 to 10.
    world().worldLaws->world_law_peaceful_monsters.boolVal = true;
    EXPECT_EQ(damageOfBlow(9), 10) << "only the one aimed at";
}

TEST_F(Combat, AKillFeedsAndPromotesTheKiller) {
    Actor& wolf = spawn("wolf", 20, 20);
    Actor& sheep = spawn("sheep", 21, 20);
    wolf.data.hunger = 10;
    wolf.data.kills = 10;
    sheep.data.health = 1;
    // The blow is placed half a tile to the wolf's right, at x = 20.5, with the sheep at 21. The
    // push away from that point must therefore have a positive x.
    world().newAttack(wolf, wolf.currentPosition + Vec3(0.5f, 0, 0), sheep.currentTile, &sheep);
    // The kill is the wolf's eleventh; the stats are worked out anew before the veteran trait is
    // looked for.
    wolf.updateStats();

    EXPECT_FALSE(sheep.isAlive());
    EXPECT_GT(sheep.core.forceVector.x, 0) << "thrown away from the blow";
    EXPECT_EQ(wolf.data.hunger, 80);
    EXPECT_TRUE(wolf.haveTrait(Trait::veteran));
}

// The helmet must end up in exactly one place: with the killer when it is taken, or else still on
// the dead orc. The kill itself counts for a zombie and for an infected victim too, but not for a
// killer that is gone.
TEST_F(Combat, AKillerTakesTheItemsOfTheDeadUnlessItIsUndeadTheyWereInfectedOrItIsGone) {
    const struct {
        const char* killer;
        bool infected;
        bool killerGoesToo;
        int kills;
        bool taken;
    } cases[] = {
        {"unit_human", false, false, 1, true},
        {"zombie", false, false, 1, false},
        {"unit_human", true, false, 1, false},
        {"unit_human", false, true, 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}{}{}", each.killer, each.infected ? ", infected" : "",
                                 each.killerGoesToo ? ", taken along" : ""));
        Actor& killer = spawn(each.killer, 20, 20);
        Actor& orc = spawn("unit_orc", 21, 20);
        orc.equipment->helmet.data = ItemData{.id = "helmet", .material = "iron", .type = EquipmentType::Helmet};
        if (each.infected) orc.addTrait(Trait::infected);
        // Destroys the killer from within the orc's death, before kills and items are settled. It
        // can still be read below, because destroyed creatures are kept until they are freed
        // later.
        if (each.killerGoesToo) orc.callbacks_on_death.emplace_back([&](Actor&) { world().destroyActor(killer); });
        orc.getHit(1000, false, AttackType::Other, &killer, false);

        EXPECT_FALSE(orc.isAlive());
        EXPECT_EQ(killer.data.kills, each.kills);
        EXPECT_EQ(orc.equipment->helmet.data.has_value(), !each.taken);
        EXPECT_EQ(killer.equipment->helmet.data.has_value(), each.taken);
    }
}

// Every orc nearer than the expected one has a different reason to be passed over: in the sea,
// flying, inactive, on the ignore list, or already destroyed. The second human is a friend.
TEST_F(Combat, TheSearchTakesTheNearestEnemyThatItCanGetAt) {
    map.paint("deep_ocean", {21, 20, 1, 1});
    map.settle();
    Actor& human = spawn("unit_human", 20, 20);
    spawn("unit_human", 20, 21);
    spawn("unit_orc", 21, 20);
    spawn("unit_orc", 20, 22).core.flying = true;
    spawn("unit_orc", 20, 23).core.active = false;
    human.targetsToIgnore.emplace_back(spawn("unit_orc", 20, 24));
    // Eight tiles away and spawned before the one at six, so taking the first match instead of the
    // nearest would fail.
    spawn("unit_orc", 20, 28);
    const Actor& nearest = spawn("unit_orc", 20, 26);
    spawn("unit_orc", 19, 20).killHimself(true);

    ASSERT_TRUE(human.checkEnemyTargets());
    EXPECT_EQ(human.core.attackTarget.get(), &nearest);
}

TEST_F(Combat, EachFightsInItsOwnElement) {
    map.paint("deep_ocean", {30, 10, 20, 20});
    map.settle();
    Actor& human = spawn("unit_human", 20, 20);
    Actor& snowman = spawn("snowman", 20, 22);
    Actor& piranha = spawn("piranha", 40, 20);
    Actor& walker = spawn("unit_orc", 24, 20);
    Actor& flier = spawn("unit_orc", 24, 22);
    flier.core.flying = true;
    Actor& swimmer = spawn("unit_orc", 42, 20);

    // The human reaches neither fliers nor swimmers, the piranha strikes what is in the water with
    // it, and the snowman, who throws, may attack all three.
    const struct {
        Actor& attacker;
        Actor& target;
        bool may;
    } cases[] = {
        {human, walker, true},  {human, flier, false},    {human, swimmer, false},  {snowman, walker, true},
        {snowman, flier, true}, {snowman, swimmer, true}, {piranha, walker, false}, {piranha, swimmer, true},
    };
    for (const auto& [attacker, target, may] : cases) {
        EXPECT_EQ(attacker.canAttackTarget(target), may)
            << attacker.stats->id << " at " << target.currentTile->pos().x << ", " << target.currentTile->pos().y;
    }

    walker.setCurrentTilePosition(map.tile(21, 20));
    snowman.setCurrentTilePosition(map.tile(21, 21));
    ASSERT_TRUE(human.tryToAttack(walker));
    // Without this reset the next refusal could come from the cooldown of the blow just struck,
    // and would say nothing about height.
    human.core.attackTimer = 0;
    // Lifts the orc without marking it as flying, so the height alone has to stop the melee blow.
    walker.zPosition.y = 1;
    EXPECT_FALSE(human.tryToAttack(walker)) << "not a blow at one off the ground";
    EXPECT_TRUE(snowman.tryToAttack(walker));
}

TEST_F(Combat, AnEnemyThatVanishesIsForgotten) {
    Actor& human = spawn("unit_human", 20, 20);
    Actor& orc = spawn("unit_orc", 28, 20);
    ASSERT_TRUE(runUntil(2, [&] { return human.core.attackTarget && human.core.is_moving; }));
    orc.killHimself(true);
    // Asks for a task as well as an empty target, so the human must have gone on to other work and
    // not merely stand idle.
    EXPECT_TRUE(runUntil(10, [&] { return human.currentTask && !human.core.attackTarget; }));
}

TEST_F(Combat, AFightIsTakenUpOnlyAgainstAnEnemyThatCanBeReached) {
    map.paint("deep_ocean", {30, 10, 10, 20});
    map.settle();
    Actor& human = spawn("unit_human", 20, 20);
    Actor& friendly = spawn("unit_human", 24, 20);
    Actor& stateless = spawn("unit_orc", 24, 22);
    stateless.setKingdom(nullptr);
    Actor& dead = spawn("unit_orc", 24, 24);
    dead.killHimself();
    Actor& swimmer = spawn("unit_orc", 34, 20);
    Actor& foe = spawn("unit_orc", 26, 20);

    const struct {
        const char* story;
        Actor* target;
        ExecuteEvent answer;
        // Whether the refused target goes on the ignore list. That happens to the body and to the
        // one at sea; nobody, a friend and one without a kingdom are refused without being
        // remembered.
        bool ignored;
    } cases[] = {
        {"nobody", nullptr, ExecuteEvent::False, false},
        {"a friend", &friendly, ExecuteEvent::False, false},
        {"one of no kingdom", &stateless, ExecuteEvent::False, false},
        {"a body", &dead, ExecuteEvent::False, true},
        {"one out at sea", &swimmer, ExecuteEvent::False, true},
        {"a foe on the same ground", &foe, ExecuteEvent::True, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.story);
        // Emptied for each case, so the size checked below counts this target alone.
        human.targetsToIgnore.clear();
        EXPECT_EQ(human.fight(each.target), each.answer);
        EXPECT_EQ(human.targetsToIgnore.size(), each.ignored ? 1u : 0u);
    }
    // The foe comes last in the table, so the path and the queued command seen here are left by
    // the one fight that was accepted.
    EXPECT_TRUE(human.isUsingPath()) << "off after the foe";
    EXPECT_EQ(human.commands.size(), 1u) << "and on again at the next decision";
}

TEST_F(Combat, ArchersWoundFromAfar) {
    const Actor& snowman = spawn("snowman", 20, 20);
    ASSERT_EQ(snowman.core.s_attackType, WeaponType::Range);
    Actor& wolf = spawn("wolf", 30, 20);
    EXPECT_TRUE(runUntil(60, [&] {
        // Renewed at every check, this keeps the wolf ten tiles away, so its wound has to come
        // from a shot and not from a brawl.
        wolf.makeWait(1);
        return wolf.data.health < wolf.curStats.health;
    }));
}

TEST_F(Combat, AShotAtTheGroundStrikesOnlyWhereItLands) {
    StackEffects& effects = *world().stackEffects;
    const ProjectileAsset& snowball = *AssetManager::projectiles.get("snowball");
    const auto flyOut = [&] {
        // The limit of 1000 steps ends the loop even if a projectile should fail to land; the
        // checks after it would then show the fault.
        for (int step = 0; step < 1000 && !effects.get("projectile").active.empty(); ++step) {
            effects.update(Time::FIXED_STEP);
        }
    };
    // A flight at a flier leaves its point of meeting behind, here above (20, 10).
    effects.startProjectile({10, 10, 0}, {20, 10, 0}, snowball, 10);
    flyOut();

    Actor& snowman = spawn("snowman", 4, 4);
    Actor& wolf = spawn("wolf", 20, 20);
    // The wolf at (20, 20) stands exactly half way along this flight from x = 10 to x = 30, where
    // it must not be hit.
    Projectile& shot = effects.startProjectile({10, 20, 0}, {30, 20, 0}, snowball);
    shot.byUnit = snowman;
    flyOut();
    EXPECT_EQ(wolf.data.health, wolf.curStats.health) << "passed over, half way";

    // Start and goal are the same point, so the length of the flight is zero. One update must both
    // end the shot and wound the wolf standing there.
    Projectile& still = effects.startProjectile({20, 20, 0}, {20, 20, 0}, snowball);
    still.byUnit = snowman;
    effects.update(Time::FIXED_STEP);
    EXPECT_TRUE(still.isKilled()) << "no way to go is there at once";
    EXPECT_LT(wolf.data.health, wolf.curStats.health);
}

// The sheep at (32, 32) is about 2.8 tiles away, well within a radius of 5, and is still not
// found, because its chunk touches the central one at a corner.
TEST_F(Combat, ObjectsAreFoundInTheChunksBesideButNotAcrossACorner) {
    const Actor& here = spawn("sheep", 30, 30);
    const Actor& beside = spawn("sheep", 35, 30);
    spawn("sheep", 32, 32);
    const Building& tree = place("tree", 20, 20);

    using Found = std::vector<const BaseSimObject*>;
    const auto find = [&](int pRadius, MapObjectType pType) {
        std::vector<BaseSimObject*> found;
        world().getObjects(map.tile(30, 30), pRadius, pType, found);
        return Found(found.begin(), found.end());
    };
    // A radius of 0 means no limit on distance: the tree, some 14 tiles off, is found as well. The
    // order counts too, with the central chunk's objects before those of its neighbour.
    EXPECT_EQ(find(0, MapObjectType::All), (Found{&here, &tree, &beside}));
    EXPECT_EQ(find(0, MapObjectType::Building), Found{&tree});
    // The sheep at x = 35 is exactly 5 tiles away, so the radius includes its edge; with 4 it
    // drops out.
    EXPECT_EQ(find(5, MapObjectType::Actor), (Found{&here, &beside}));
    EXPECT_EQ(find(4, MapObjectType::Actor), Found{&here});
}

} // namespace
