/*
 * Follows single creatures through birth, movement, growth, equipment, madness and death, and ends
 * by comparing two whole runs. The Body fixture gives each test its own soil world, where
 * creatures are driven by direct calls or by land.frames(), fifty frames to the second. Killing
 * normally leaves a body that fades over later frames, while destroying takes a creature off the
 * world's list at once; a Handle tells whether it still exists. Species are shared between tests,
 * so a test that alters one puts its values back.
 */
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "assets/items/ItemAffixes.h"
#include "assets/items/ItemLibrary.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/items/ItemGenerator.h"
#include "devtools/ConsistencyCheck.h"
#include "devtools/WorldChecksum.h"
#include "platform/core/Time.h"
#include "platform/storage/Resources.h"
#include "powers/effects/StackEffects.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

class Body : public testing::Test {
protected:
    Actor& spawn(std::string_view pSpecies, int pX = 64, int pY = 64) {
        return *world().createNewUnit(pSpecies, &land.tile(pX, pY));
    }

    static void equip(Actor& pActor, EquipmentType pType, std::string_view pKind, std::string_view pMaterial) {
        // A prefix or suffix of "0" means the item has none. The stats are worked out again
        // afterwards so that the item counts at once.
        pActor.equipment->getSlot(pType).data = {
            .id = std::string(pKind), .material = std::string(pMaterial), .prefix = "0", .suffix = "0", .type = pType};
        pActor.updateStats();
    }

    TestWorld land{"soil"};
};

TEST_F(Body, NoCreatureComesOfATemplateAnUnknownSpeciesOrNoTile) {
    // A template, an unknown name and a missing tile each give null, and none may leave a
    // half-made creature in the list.
    EXPECT_FALSE(world().createNewUnit("_animal", &land.tile(5, 5)));
    EXPECT_FALSE(world().createNewUnit("unicorn", &land.tile(5, 5)));
    EXPECT_FALSE(world().createNewUnit("sheep", nullptr));
    EXPECT_TRUE(world().creaturesList.empty());
}

TEST_F(Body, ADeathIsCountedOnceAndTheBodyFadesAway) {
    // A handle, because it turns false once the sheep is gone. Species and kingdom are fetched
    // now, while the sheep can still be asked.
    const Handle<Actor> sheep = spawn("sheep");
    const ActorStats& species = *sheep->stats;
    const Kingdom& kingdom = *sheep->kingdom;
    sheep->killHimself(false, AttackType::Hunger);
    // The sheep is already dead, so this second cause must not raise the total, which stays 1.
    sheep->killHimself(false, AttackType::Age);
    EXPECT_EQ(world().mapStats.deaths, 1);
    EXPECT_EQ(world().mapStats.deaths_hunger, 1);

    // The body is still there after 100 frames, or two seconds, and gone after 200.
    land.frames(100);
    ASSERT_TRUE(sheep);
    land.frames(100);
    EXPECT_FALSE(sheep);
    EXPECT_EQ(species.currentAmount, 0);
    EXPECT_TRUE(kingdom.units.empty());
}

TEST_F(Body, OnlyOrdinaryCausesAreCountedApartAndAnEnergizedDeathCallsLightningUnlessItHasNoCause) {
    struct Case {
        AttackType cause;
        // The counter this cause has to itself, or null where the death adds to the total alone.
        int MapStats::*apart;
        bool lightning;
    };
    const Case cases[] = {
        {AttackType::Plague, &MapStats::deaths_plague, true},
        {AttackType::Other, &MapStats::deaths_other, true},
        {AttackType::Hunger, &MapStats::deaths_hunger, true},
        {AttackType::Eaten, &MapStats::deaths_eaten, true},
        {AttackType::Age, &MapStats::deaths_age, true},
        {AttackType::Acid, nullptr, true},
        {AttackType::Fire, nullptr, true},
        {AttackType::None, nullptr, false},
    };
    const BaseEffectController& strikes = world().stackEffects->get("lightning");
    for (const Case& each : cases) {
        // A copy, since a reference would change along with the world.
        const MapStats before = world().mapStats;
        const size_t strikesBefore = strikes.active.size();
        Actor& human = spawn("unit_human");
        human.addTrait(Trait::energized);
        human.killHimself(false, each.cause);

        const MapStats& after = world().mapStats;
        EXPECT_EQ(after.deaths, before.deaths + 1) << static_cast<int>(each.cause);
        // Summing all five counters also catches a death that lands in a second counter or in the
        // wrong one.
        const int apartBefore =
            before.deaths_plague + before.deaths_other + before.deaths_hunger + before.deaths_eaten + before.deaths_age;
        const int apartAfter =
            after.deaths_plague + after.deaths_other + after.deaths_hunger + after.deaths_eaten + after.deaths_age;
        EXPECT_EQ(apartAfter, apartBefore + (each.apart ? 1 : 0)) << static_cast<int>(each.cause);
        if (each.apart) {
            EXPECT_EQ(after.*each.apart, before.*each.apart + 1) << static_cast<int>(each.cause);
        }
        EXPECT_EQ(strikes.active.size() > strikesBefore, each.lightning) << static_cast<int>(each.cause);
    }
}

TEST_F(Body, AGiantCrabKilledIsGoneAtOnceAndLeavesANuclearFlash) {
    Actor& crab = spawn("giantCrab");
    crab.killHimself(false);
    // A sheep's body lies there for over 100 frames; the crab is gone before any frame runs.
    EXPECT_TRUE(crab.isDestroyed());
    EXPECT_TRUE(world().creaturesList.empty());
    EXPECT_EQ(world().stackEffects->get("nukeFlash").active.size(), 1u);
}

TEST_F(Body, DestroyingTwiceTakesOutOneCreature) {
    Actor& first = spawn("sheep");
    const Actor& second = spawn("sheep");
    world().destroyActor(first);
    // Only the first of the three calls may take effect. Counting the same sheep out again would
    // bring currentAmount from 1 down to 0 while the second one still lives.
    world().destroyActor(first);
    first.killHimself(true);
    EXPECT_EQ(world().creaturesList.size(), 1u);
    EXPECT_EQ(second.stats->currentAmount, 1);
    EXPECT_EQ(second.race->units.size(), 1u);
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
}

TEST_F(Body, AnInfectedBodyRisesWithItsNameAndArmourButNotItsWeapon) {
    // The first letter is lowered behind the prefix, so Ada becomes Unada. An empty name gives the
    // bare prefix, and È, which is not ASCII, stays a capital.
    for (const auto& [name, undead] : {std::pair{"Ada", "Unada"}, {"", "Un"}, {"Ève", "UnÈve"}}) {
        Actor& human = spawn("unit_human");
        human.data.firstName = name;
        equip(human, EquipmentType::Weapon, "sword", "iron");
        equip(human, EquipmentType::Helmet, "helmet", "iron");
        // Replaces whatever traits the human was born with, so that the infection alone decides
        // what becomes of the body.
        human.data.traits = {"infected"};
        human.updateStats();
        human.killHimself();
        land.frames(30);

        ASSERT_EQ(world().creaturesList.size(), 1u);
        Actor& zombie = *world().creaturesList.front();
        EXPECT_EQ(zombie.data.firstName, undead);
        EXPECT_TRUE(zombie.equipment->helmet.data);
        EXPECT_FALSE(zombie.equipment->weapon.data);
        EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
        // Empties the world for the next name, as the size check above expects a single creature.
        world().destroyActor(zombie);
    }
}

TEST_F(Body, ASavedCreatureIsMendedAndCountsOnlyIfAlive) {
    // The sword is a known item and the halo is not; loading drops the halo, which leaves one item
    // to save.
    ActorData saved{.items = {{.id = "sword", .material = "iron", .prefix = "0", .suffix = "0"},
                              {.id = "halo", .type = EquipmentType::Helmet}}};
    saved.status.alive = false;
    // More heads than the species has, so loading must bring the number back into range. Of the
    // two traits below, the unknown one is dropped and the known one kept.
    saved.status.head = 99;
    saved.status.traits = {"forgotten", "strong"};
    Actor& human = *world().createNewUnit("unit_human", &land.tile(5, 5), 0, &saved);
    human.loadFromSave();

    EXPECT_EQ(human.data.traits, std::vector<std::string>{"strong"});
    EXPECT_LT(human.data.head, human.stats->heads);
    EXPECT_EQ(human.equipment->getDataForSave().size(), 1u);
    // The creature was saved as dead, so neither its species nor its race counts it.
    EXPECT_EQ(human.stats->currentAmount, 0);
    EXPECT_TRUE(human.race->units.empty());
}

TEST_F(Body, SpeedFortyCoversFourTilesASecond) {
    Actor& sheep = spawn("sheep");
    // Dividing by the tile's walkMod cancels the effect of the ground and leaves an effective
    // speed of 40.
    sheep.curStats.speed = 40 / sheep.currentTile->Type().walkMod;
    sheep.statsDirty = false;
    sheep.moveTo(land.tile(100, 64));
    land.frames(50);
    // The walk starts in the middle of the tile, at 64.5, and 50 frames make one second, so four
    // tiles end at 68.5.
    EXPECT_NEAR(sheep.currentPosition.x, 68.5f, 0.01f);
}

TEST_F(Body, APathLeadsRoundALake) {
    // The lake covers x 68 to 71 and y 56 to 71, right across the straight line from (64, 64) to
    // (76, 64).
    land.paint("deep_ocean", {68, 56, 4, 16});
    land.settle();
    Actor& sheep = spawn("sheep");
    sheep.goTo(land.tile(76, 64));
    // The bound ends the loop even if the path does not end; the tile check after it tells whether
    // the sheep arrived.
    for (int frame = 0; frame < 2000 && sheep.isUsingPath(); ++frame) {
        land.frames(1);
        ASSERT_FALSE(sheep.isInWater());
    }
    EXPECT_EQ(sheep.currentTile, &land.tile(76, 64));
}

TEST_F(Body, ThrownOffTheMapItDies) {
    const Handle<Actor> inland = spawn("sheep", 64, 64);
    const Handle<Actor> atEdge = spawn("sheep", 0, 64);
    // Both get the same push to the west, so only the room left before the edge differs.
    for (const Handle<Actor>& sheep : {inland, atEdge}) sheep->addForce(-1, 0, 0.5f);
    // 50 frames are fewer than a body needs to fade, so the dead sheep can still be asked.
    land.frames(50);
    EXPECT_TRUE(inland->isAlive());
    EXPECT_LT(inland->currentTile->x, 62);
    EXPECT_FALSE(atEdge->isAlive());
}

TEST_F(Body, LevelsComeOneAtATimeAndEndAtTen) {
    Actor& wolf = spawn("wolf");
    const BaseStats atFirst = wolf.curStats;
    wolf.addExperience(5000);
    // However much is gained, one call lifts the wolf by one level, here from 1 to 2.
    EXPECT_EQ(wolf.data.level, 2);
    for (int gain = 0; gain < 20; ++gain) wolf.addExperience(5000);
    EXPECT_EQ(wolf.data.level, 10);
    // After 21 gains of 5000 the experience stands at 260, not at their sum, so it does not pile
    // up at the top level.
    EXPECT_EQ(wolf.data.experience, 260);
    // The nine levels gained bring 180 health, 20 a level on average, but only 4 damage in all.
    EXPECT_EQ(wolf.data.health, atFirst.health + 180);
    EXPECT_EQ(wolf.curStats.damage, atFirst.damage + 4);
}

TEST_F(Body, AttackSpeedSetsThePauseBetweenBlows) {
    Actor& wolf = spawn("wolf");
    // Traits can change attack speed, as cursed does below, so those the wolf was born with are
    // cleared first.
    wolf.data.traits.clear();
    wolf.updateStats();
    // The species is shared, so what the test changes it puts back.
    auto& species = const_cast<ActorStats&>(*wolf.stats);
    const float ownSpeed = species.baseStats.attackSpeed;
    // What the wolf has beyond its species' own value. Taken off again in the loop, it makes each
    // row's speed the total before the curse and the limits apply.
    const float fromWeapon = wolf.curStats.attackSpeed - ownSpeed;

    // Attack speed is held between 0 and 300, and the pause is (300 - speed) / (100 + speed)
    // seconds. A speed of 60 gives 240 / 160 = 1.5; a cursed 101 becomes 51 and gives 249 / 151.
    const struct {
        float speed;
        bool cursed;
        float attackSpeed;
        float seconds;
    } cases[] = {{0, false, 0, 3},     {60, false, 60, 1.5f},         {100, false, 100, 1}, {-40, false, 0, 3},
                 {450, false, 300, 0}, {101, true, 51, 249.0f / 151}, {-25, true, 0, 3}};
    for (const auto& each : cases) {
        species.baseStats.attackSpeed = each.speed - fromWeapon;
        wolf.data.traits = each.cursed ? std::vector<std::string>{"cursed"} : std::vector<std::string>{};
        wolf.updateStats();
        EXPECT_FLOAT_EQ(wolf.curStats.attackSpeed, each.attackSpeed) << each.speed;
        EXPECT_FLOAT_EQ(wolf.s_attackSpeed_seconds, each.seconds) << each.speed;
    }
    species.baseStats.attackSpeed = ownSpeed;
}

TEST_F(Body, ACitizenIsDrawnAsItsCalling) {
    // Gender picks the sheet for plain units; the king and the warrior are female here and still
    // get the sheet of their calling.
    const struct {
        UnitProfession profession;
        ActorGender gender;
        const char* sheet;
    } cases[] = {
        {UnitProfession::Unit, ActorGender::Male, "unit_male"},
        {UnitProfession::Unit, ActorGender::Female, "unit_female"},
        {UnitProfession::Baby, ActorGender::Male, "unit_child"},
        {UnitProfession::King, ActorGender::Female, "unit_king"},
        {UnitProfession::Leader, ActorGender::Male, "unit_leader"},
        {UnitProfession::Warrior, ActorGender::Female, "unit_warrior"},
    };
    Actor& dwarf = spawn("unit_dwarf");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sheet);
        dwarf.data.gender = each.gender;
        dwarf.setProfession(each.profession);
        dwarf.setJob("unit");
        dwarf.updateAnimation(/*pForce=*/true);
        ASSERT_FALSE(dwarf.spriteAnimation.frames.empty());
        EXPECT_EQ(dwarf.spriteAnimation.frames[0],
                  Resources::sprite(fmt::format("actors/races/dwarf/{}/walk_0", each.sheet)));
    }
}

TEST_F(Body, AFlashATurnAndAFallTakeTheirTime) {
    Actor& wolf = spawn("wolf");
    // Paused, the body still moves, but the wolf does not walk off and turn about by itself.
    Config::paused = true;
    // Counts frames until pDone holds and turns them into seconds. Something that does not happen
    // stops at 500 frames, or ten seconds, and so fails the comparisons below.
    const auto secondsUntil = [&](auto pDone) {
        int frames = 0;
        for (; !pDone() && frames < 500; ++frames) land.frames(1);
        return static_cast<float>(frames) * Time::FIXED_STEP;
    };

    wolf.startColorEffect(Flash::Red);
    EXPECT_EQ(wolf.spriteRenderer.flash, Flash::Red);
    // The margin is just over one frame, because the end is noticed only between frames.
    EXPECT_NEAR(secondsUntil([&] { return wolf.spriteRenderer.flash == Flash::None; }), 0.3f, 0.021f);
    wolf.flip = true;
    EXPECT_NEAR(secondsUntil([&] { return wolf.targetAngle.y == 180; }), 0.3f, 0.021f);

    // Killed one unit up in the air, the wolf must topple to 45 degrees first and only then sink
    // to the ground.
    wolf.moveJumpOffset.y = 1;
    wolf.killHimself();
    land.frames(1);
    for (int frame = 0; frame < 100 && std::abs(wolf.curAngle.z) < 45; ++frame) {
        EXPECT_EQ(wolf.moveJumpOffset.y, 1) << "no sinking before it has toppled half way";
        land.frames(1);
    }
    // The loop may also have ended at its bound of 100 frames, so the angle is asserted before the
    // fall is timed.
    ASSERT_GE(std::abs(wolf.curAngle.z), 45);
    EXPECT_LT(secondsUntil([&] { return wolf.moveJumpOffset.y == 0; }), 1);

    auto& species = const_cast<ActorStats&>(*spawn("sheep").stats);
    // With effectDamage off, no creature of the species flashes. The sheep spawned in the line
    // above is the last in the list.
    species.effectDamage = false;
    Actor& sheep = *world().creaturesList.back();
    sheep.startColorEffect(Flash::White);
    EXPECT_EQ(sheep.spriteRenderer.flash, Flash::None);
    // The species and the pause both outlive this world, so both are set back.
    species.effectDamage = true;
    Config::paused = false;
}

TEST_F(Body, OldAgeComesOnlyToTheMortalAndOnlyUnderItsLaw) {
    const struct {
        const char* species;
        bool immortal;
        bool law;
        bool dies;
    } cases[] = {
        {"sheep", false, true, true},
        {"sheep", true, true, false},
        {"sheep", false, false, false},
        {"fairy", false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.species);
        world().worldLaws->world_law_old_age.boolVal = each.law;
        Actor& creature = spawn(each.species);
        creature.data.traits.clear();
        if (each.immortal) creature.addTrait(Trait::immortal);
        creature.updateStats();
        // Starts at the species' maxAge, or at 41 where that is lower, so that the years below are
        // lived beyond it.
        creature.data.age = std::max(creature.stats->maxAge, 41);
        // Up to sixty birthdays, as death need not come with the first; the loop stops once the
        // creature is dead.
        for (int year = 0; year < 60 && creature.isAlive(); ++year) creature.updateAge();
        EXPECT_EQ(!creature.isAlive(), each.dies);
        if (!each.dies) {
            // Survivors have turned wise by now, except those of a species whose maxAge is 0.
            EXPECT_EQ(creature.haveTrait(Trait::wise), creature.stats->maxAge != 0) << "after 60 years";
        }
    }
}

TEST_F(Body, MadnessChangesSidesUnlessTheMindIsStrong) {
    Actor& weak = spawn("sheep");
    Actor& strong = spawn("sheep");
    strong.addTrait(Trait::strong_minded);
    EXPECT_TRUE(weak.addTrait(Trait::madness));
    // The return value reports the refusal: a strong mind does not take the trait, so no change of
    // side follows.
    EXPECT_FALSE(strong.addTrait(Trait::madness));
    land.frames(1);
    EXPECT_TRUE(weak.kingdom->mad);
    EXPECT_FALSE(weak.haveTrait(Trait::peaceful));
    EXPECT_FALSE(strong.kingdom->mad);
}

TEST_F(Body, OnlyABetterItemIsTaken) {
    Actor& taker = spawn("unit_human");
    Actor& victim = spawn("unit_orc");
    equip(taker, EquipmentType::Weapon, "sword", "wood");
    equip(victim, EquipmentType::Weapon, "sword", "iron");
    equip(taker, EquipmentType::Helmet, "helmet", "iron");
    equip(victim, EquipmentType::Helmet, "helmet", "iron");
    // Wood gives way to iron, but iron does not replace iron. What is taken leaves the victim's
    // slot, so no item is doubled.
    taker.takeItems(victim, true);
    EXPECT_EQ(taker.equipment->weapon.data->material, "iron");
    EXPECT_FALSE(victim.equipment->weapon.data);
    EXPECT_TRUE(victim.equipment->helmet.data);
}

TEST_F(Body, ItemsAreKeptInSlotOrderAndAKillerTakesTheWeaponOnlyIfAllowed) {
    Actor& human = spawn("unit_human");
    // Put on in the reverse of slot order, so the saved order cannot simply be the order of
    // equipping.
    equip(human, EquipmentType::Ring, "ring", "silver");
    equip(human, EquipmentType::Helmet, "helmet", "iron");
    std::vector<EquipmentType> saved;
    for (const ItemData& item : human.equipment->getDataForSave()) saved.push_back(item.type);
    EXPECT_EQ(saved, (std::vector{EquipmentType::Helmet, EquipmentType::Ring}));

    ActorEquipment loaded;
    loaded.load({{.id = "armor", .material = "copper", .type = EquipmentType::Armor},
                 {.id = "armor", .material = "iron", .type = EquipmentType::Armor}});
    EXPECT_EQ(loaded.armor.data->material, "iron") << "the later of two";

    Actor& victim = spawn("unit_orc");
    equip(victim, EquipmentType::Weapon, "sword", "iron");
    equip(victim, EquipmentType::Boots, "boots", "iron");
    // With false the sword stays with the victim, although the human has no weapon at all, while
    // the boots still change hands.
    human.takeItems(victim, false);
    EXPECT_FALSE(human.equipment->weapon.data);
    EXPECT_TRUE(victim.equipment->weapon.data);
    EXPECT_EQ(human.equipment->boots.data->material, "iron");

    Actor& wolf = spawn("wolf");
    wolf.takeItems(victim, true);
    human.takeItems(wolf, true);
    EXPECT_TRUE(victim.equipment->weapon.data) << "a wolf takes nothing";
}

TEST_F(Body, OnlyARarePrefixBringsASuffix) {
    ActorEquipmentSlot slot{EquipmentType::Weapon};
    int suffixes = 0;
    for (int item = 0; item < 500; ++item) {
        ItemGenerator::generateItem(*AssetManager::items.get("sword"), "iron", slot, 0);
        // Items without a suffix say nothing about the rule; the count checked at the end makes
        // sure that some had one.
        if (slot.data->suffix == "0") continue;
        ++suffixes;
        EXPECT_GE(AssetManager::items_prefix.get(slot.data->prefix)->quality, ItemQuality::Rare);
    }
    EXPECT_GT(suffixes, 0);
}

TEST(Creatures, LiveTheSameSeenOrUnseen) {
    const auto live = [](bool pSeen) {
        TestWorld land("grass");
        // Every fourth animal is a wolf, which gives 10 wolves and 30 sheep, two to a tile from x
        // 50 to 69.
        for (int i = 0; i < 40; ++i) world().createNewUnit(i % 4 ? "sheep" : "wolf", &land.tile(50 + i / 2, 64));
        for (int frame = 0; frame < 1000; ++frame) {
            // Set anew before each frame, so that creatures added during the run are covered too.
            for (const auto& actor : world().creaturesList) actor->setVisible(pSeen);
            land.frames(1);
        }
        return worldChecksum();
    };
    // The first world is gone before the second is built, and both start with the same animals, so
    // differing checksums would point to visibility steering what creatures do.
    const uint32_t seen = live(true);
    EXPECT_EQ(seen, live(false));
}

} // namespace
