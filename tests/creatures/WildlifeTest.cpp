// Whole lives, left to themselves.
#include "assets/AssetManager.h"
#include "devtools/ConsistencyCheck.h"
#include "devtools/WorldChecksum.h"
#include "persistence/GameStats.h"
#include "support/WildsTest.h"
#include "world/regions/IslandsCalculator.h"

#include <gmock/gmock.h>

namespace {

class Wildlife : public WildsTest {
protected:
    /// Four regions, with the sea all around.
    void makeIsland(std::string_view pGround) {
        // The sea goes first, since each paint covers what was there before.
        map.paint("deep_ocean", {0, 0, 128, 128});
        map.paint(pGround, {48, 48, 32, 32});
        map.settle();
    }

    void spawnGroup(std::string_view pSpecies, int pCount, int pX, int pY) {
        // One below the other in a single column, so that no two of a group start on the same
        // tile.
        for (int i = 0; i < pCount; ++i) spawn(pSpecies, pX, pY + i);
    }
};

TEST_F(Wildlife, SheepGrazeAndBreedUntilTheirIslandIsFull) {
    makeIsland("grass");
    spawnGroup("sheep", 3, 64, 64);
    EXPECT_TRUE(runUntil(300, [] { return all("sheep").size() >= 6; }));
    const size_t flock = all("sheep").size();
    runFor(300);
    // Breeding must have stopped, but young already on their way may still arrive, hence the
    // margin of two.
    EXPECT_LE(all("sheep").size(), flock + 2) << "only pairs that had met already";
    EXPECT_EQ(world().mapStats.deaths_hunger, 0);
}

TEST_F(Wildlife, AWolfLivesOffSheepBiteByBite) {
    makeIsland("grass");
    spawnGroup("sheep", 6, 64, 60);
    // A quarter of full health, so that a few bites are enough to kill.
    for (Actor* sheep : all("sheep")) sheep->data.health = sheep->curStats.health / 4;
    spawn("wolf", 60, 60).data.hunger = 5;
    runFor(600);
    EXPECT_GE(world().mapStats.deaths_eaten, 1);
    EXPECT_EQ(all("wolf").size(), 1);
}

TEST_F(Wildlife, ACreatureInTheSeaSwimsAshore) {
    makeIsland("grass");
    // Floods the island's twelve western columns, x from 48 to 59; the sheep at 50 starts inside
    // them.
    map.paint("deep_ocean", {48, 48, 12, 32});
    map.settle();
    const Actor& sheep = spawn("sheep", 50, 64);
    EXPECT_TRUE(runUntil(60, [&] { return !sheep.isInWater(); }));
}

TEST_F(Wildlife, HumansAndOrcsFightToTheEnd) {
    makeIsland("sand");
    spawnGroup("unit_human", 5, 60, 60);
    spawnGroup("unit_orc", 5, 68, 60);
    EXPECT_TRUE(runUntil(200, [] { return all("unit_human").empty() || all("unit_orc").empty(); }));
    // One side of five is gone by now, so at least five deaths must have been counted here.
    EXPECT_GE(world().mapStats.deaths_other, 5);
}

TEST_F(Wildlife, WithNothingToEatTheyStarveUnlessTheLawIsOff) {
    makeIsland("sand");
    spawn("sheep", 64, 64).data.hunger = 2;
    // With the law off, hunger must not even fall, so the second half starts from the same 2.
    world().worldLaws->world_law_hunger.boolVal = false;
    runFor(120);
    ASSERT_EQ(all("sheep").at(0)->data.hunger, 2);

    world().worldLaws->world_law_hunger.boolVal = true;
    runFor(120);
    EXPECT_TRUE(all("sheep").empty());
    EXPECT_EQ(world().mapStats.deaths_hunger, 1);
}

uint32_t liveTogether(int pSeed) {
    // Cleared before the world is made, so that totals from an earlier run cannot reach this one.
    GameStats::data = {};
    TestWorld map("islands", "tiny", pSeed);
    for (const ActorStats* species : AssetManager::unitStats.list) {
        if (species->prefab != "p_unit" || species->id.starts_with('_')) continue;
        for (int i = 0; i < 3; ++i) world().createNewUnit(species->id, &world().islandsCalculator->getRandomGround());
    }
    map.frames(2000);
    // Guards the comparison: a world in which little happened would repeat itself too easily.
    EXPECT_GT(world().mapStats.deaths, 10);
    EXPECT_THAT(ConsistencyCheck::violations(), testing::IsEmpty());
    return worldChecksum();
}

TEST(Menagerie, TheSameSeedGivesTheSameLives) {
    const uint32_t first = liveTogether(3);
    EXPECT_NE(liveTogether(4), first);
    // Seed 3 is run again after a different world, so that anything left over from that one would
    // show in the checksum.
    EXPECT_EQ(liveTogether(3), first);
}

} // namespace
