/*
 * Checks how blasts, kill ranges, forces and lightning act on an area of a test world. Where a
 * test needs one effect of a blast by itself, it changes a copy of a terraform preset and leaves
 * the shared one as it was. No frame runs between a strike and its check, so results are read at
 * once and debris is still in the air. Where a strike may vary, the test repeats it and checks a
 * bound.
 */
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "powers/Brush.h"
#include "powers/FallingPixels.h"
#include "powers/PowerLibrary.h"
#include "support/TestWorld.h"
#include "world/regions/UnitZones.h"

#include <gtest/gtest.h>

namespace {

Actor& place(std::string_view pSpecies, int pX, int pY) {
    return *world().createNewUnit(pSpecies, world().GetTile(pX, pY));
}

// Counts tiles with heat, however much, so a tile walked twice still counts once.
int countHeated() {
    int heated = 0;
    for (const WorldTile& tile : world().tilesList) heated += tile.heat > 0;
    return heated;
}

Building& build(std::string_view pName, WorldTile& pTile) {
    return *world().addBuilding(*BuildingLibrary::get(pName), pTile);
}

} // namespace

TEST(WorldDamage, ABombOfRadiusTenWalksItsCircleAndSparesTheRimFromExplosions) {
    TestWorld test("soil");
    // The bomb as it is, but warming every tile it walks, so that the walk can be counted.
    TerraformOptions counted = *TerraformPreset::bomb;
    counted.addHeat = 1;
    world().damageWorld(test.tile(60, 60), 10, counted);
    // 317 is the number of whole offsets with x*x + y*y <= 100, so the edge at distance 10 is
    // walked too.
    EXPECT_EQ(countHeated(), 317);

    // Beyond 29/30 of the radius the blast is too weak to explode anything, however often it strikes.
    for (int i = 0; i < 30; ++i) world().damageWorld(test.tile(60, 60), 10, *TerraformPreset::bomb);
    for (const WorldTile& tile : world().tilesList) {
        const float distance = Toolbox::DistTile(tile, test.tile(60, 60));
        // The limit is 290 / 30, about 9.67; with 10 as an integer it would be 9. Offset (9, 4) at
        // 9.85 must stay soil, while (9, 3) at 9.49 may change.
        if (distance <= 10.0f * 29 / 30) continue;
        ASSERT_EQ(tile.Type().name, "soil") << tile.x << ", " << tile.y;
    }
    EXPECT_NE(test.typeAt(60, 60), "soil");
}

TEST(WorldDamage, ABlastOfNoSizeExplodesNothingButStillActsOnItsTile) {
    TestWorld test("soil");
    TerraformOptions options = *TerraformPreset::bomb;
    options.addHeat = 5;
    world().damageWorld(test.tile(30, 30), 0, options);
    EXPECT_EQ(test.typeAt(30, 30), "soil");
    EXPECT_EQ(test.tile(30, 30).heat, 5);
    EXPECT_EQ(countHeated(), 1);
}

TEST(WorldDamage, DebrisStopsAtThirtyUntilTheCountIsSetBack) {
    TestWorld test("soil");
    for (int i = 0; i < 20; ++i) world().damageWorld(test.tile(20 + i * 4, 64), 10, *TerraformPreset::bomb);
    EXPECT_EQ(world().pixelLimit, 30);
    // The 20 blasts run without a frame between them, so nothing has landed and the debris in the
    // air equals the count.
    EXPECT_EQ(world().fallingPixels->flying().size(), 30u);
}

TEST(WorldDamage, KillRangeSparesByTraitByDrawingAndByDistance) {
    // Read the rows against each other: fire_blood saves from Fire but not from Other, and with a
    // radius of 5 a sheep at distance 5 dies while one at 6 lives.
    const struct {
        const char* trait;
        AttackType type;
        const char* power;
        int distance;
        bool dies;
    } cases[] = {
        {"fire_blood", AttackType::Fire, nullptr, 0, false},
        {"acid_blood", AttackType::Fire, nullptr, 0, true},
        {"acid_proof", AttackType::Acid, nullptr, 0, false},
        {"fire_blood", AttackType::Other, nullptr, 0, true},
        {"", AttackType::Other, nullptr, 5, true},
        {"", AttackType::Other, nullptr, 6, false},
        {"", AttackType::Other, "bomb", 0, true},
    };
    for (const auto& each : cases) {
        TestWorld test("soil");
        Actor& sheep = place("sheep", 40 + each.distance, 40);
        if (*each.trait) sheep.addTrait(AssetManager::traits.get(each.trait)->kind);
        const GodPower* power = each.power ? AssetManager::powers.get(each.power) : nullptr;
        world().checkKillRange({40, 40}, 5, each.type, power);
        EXPECT_EQ(!sheep.isAlive(), each.dies) << each.trait << " at " << each.distance;
    }
}

TEST(WorldDamage, PaintingTheLandSparesWhatDrawingCannotKill) {
    TestWorld test("soil");
    // For this test only, a sheep that painting cannot kill.
    ActorStats& species = *AssetManager::unitStats.get("sheep");
    species.canBeKilledByDrawing = false;
    Actor& sheep = place("sheep", 40, 40);
    world().checkKillRange({40, 40}, 3, AttackType::Other, AssetManager::powers.get("tileSand"));
    EXPECT_TRUE(sheep.isAlive());
    world().checkKillRange({40, 40}, 3, AttackType::Other, AssetManager::powers.get("bomb"));
    EXPECT_FALSE(sheep.isAlive());
    // The species is shared by all sheep, so it has to be put back. Keep the checks above as
    // EXPECT: a failed ASSERT would return before this line and leave the change to later tests.
    species.canBeKilledByDrawing = true;
}

TEST(WorldDamage, AForceLeavesNatureAloneUnlessToldAndSparesTheNamedKingdoms) {
    TestWorld test("soil");
    Actor& boulder = place("boulder", 40, 40);
    // The ball comes dropping and rolling of its own accord: set it down still, so that only the force moves it.
    boulder.core.forceVector = Vec3(0);
    boulder.zPosition.y = 0;
    Actor& sheep = place("sheep", 40, 41);
    Actor& human = place("unit_human", 41, 40);
    human.setKingdom(world().kingdoms->getHidden("nomads_human"));
    const std::string ignored[] = {"nomads_human"};
    // All three stand left of the centre at x 45 and within radius 10, so a push outwards gives a
    // negative x.
    world().applyForce(test.tile(45, 40), 10, 1.5f, true, false, 30, ignored);
    EXPECT_EQ(boulder.core.forceVector, Vec3(0));
    EXPECT_EQ(human.core.forceVector, Vec3(0));
    EXPECT_LT(sheep.core.forceVector.x, 0) << "thrown away from the centre";

    // The boulder's force is still zero here, so a negative x can come only from this second call,
    // with nature now included and no kingdom named.
    world().applyForce(test.tile(45, 40), 10, 1.5f, true, true, 0);
    EXPECT_LT(boulder.core.forceVector.x, 0);
}

TEST(WorldDamage, ABlastSparesOnlyLivingBuildingsOfTheKingdomsItNames) {
    TestWorld test("soil");
    TerraformOptions options = *TerraformPreset::grenade;
    options.damageBuildings = true;
    options.damage = 10;
    options.explode_tile = false;
    options.ignoreKingdoms = {"nomads_human"};

    Building& ours = build("house_human", test.tile(20, 20));
    ours.setKingdom(world().kingdoms->getHidden("nomads_human"));
    Building& stray = build("house_human", test.tile(60, 20));
    stray.setKingdom(nullptr);
    // Both houses are of one type, so the full health of one serves for the other. They stand 40
    // tiles apart, so a radius of 3 keeps each blast to its own.
    const int full = ours.data.health;
    world().damageWorld(test.tile(20, 20), 3, options);
    world().damageWorld(test.tile(60, 20), 3, options);
    EXPECT_EQ(ours.data.health, full);
    EXPECT_LT(stray.data.health, full) << "a building of no kingdom is spared by none";
}

TEST(Lightning, BoilsTheSeaAway) {
    TestWorld test("deep_ocean");
    world().spawnLightning(test.tile(60, 60), 6);
    EXPECT_NE(test.typeAt(60, 60), "deep_ocean");
    EXPECT_FALSE(world().fallingPixels->flying().empty()) << "the sea sprays up as rain";
}

TEST(Lightning, MakesAtMostOneCreatureImmortalAStrike) {
    TestWorld land("soil");
    // Fills a block of 8 by 5 from (50, 50) to (57, 54), with the strike inside it: the sheep of i
    // = 19 stands on (53, 52).
    for (int i = 0; i < 40; ++i) place("sheep", 50 + i % 8, 50 + i / 8);
    const auto countImmortal = [] {
        int immortal = 0;
        for (const auto& actor : world().creaturesList) immortal += actor->haveTrait(Trait::immortal);
        return immortal;
    };
    for (int strike = 0; strike < 20; ++strike) {
        // Counted anew before each strike, so the limit of one holds per strike while the total
        // may grow.
        const int before = countImmortal();
        world().spawnLightning(land.tile(53, 52), 0);
        ASSERT_LE(countImmortal() - before, 1) << "strike " << strike;
    }
    EXPECT_GT(countImmortal(), 1) << "twenty strikes over forty sheep bless more than one";
}
