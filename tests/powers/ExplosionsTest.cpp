/*
 * Follows explosions from the bomb to the fading glare, along with fuses, countdowns, meteorites
 * and falling pixels. Setting fire to a bomb tile starts either a wave at once or a fuse that
 * burns down over frames, and the wave leaves its strength in each tile's explosionFxStage, which
 * the tests read. Frames then let fuses, countdowns and glares run out. Work waiting in these
 * queues refers to a particular world, so changing the map must drop it.
 */
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "creatures/Actor.h"
#include "powers/ExplosionsEffects.h"
#include "powers/FallingPixels.h"
#include "powers/PowerLibrary.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/regions/MapChunkManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

ExplosionsEffects& layer() {
    return *world().explosionLayer;
}

int countGlaring() {
    int glaring = 0;
    for (const WorldTile& tile : world().tilesList) glaring += tile.explosionFxStage > 0;
    return glaring;
}

int countTiles(std::string_view pType) {
    int count = 0;
    for (const WorldTile& tile : world().tilesList) count += tile.Type().name == pType;
    return count;
}

/// A new world of plain soil, as a player's new map would follow the old one.
void startAfresh(int pBlocks) {
    // The size comes first, so that the tiles set to soil are those of the new map. The loading
    // flag is cleared last, when the land is complete.
    world().setMapSize(pBlocks, pBlocks);
    for (WorldTile& each : world().tilesList) each.setTileType(*TileType::get("soil"));
    world().mapChunkManager->allDirty();
    Config::worldLoading = false;
}

} // namespace

TEST(Explosions, TimedTntGoesOffAtOnceInFireWhileTntOnlyLightsItsFuse) {
    TestWorld test("soil");
    test.paint("tnt_timed", {40, 40, 1, 1});
    test.tile(40, 40).setFire();
    // No frame has run yet: the whole wave happens inside setFire.
    EXPECT_EQ(test.tile(40, 40).explosionFxStage, 60) << "the wave reached its own centre at full strength";
    EXPECT_GT(countGlaring(), 20);

    test.paint("tnt", {90, 90, 1, 1});
    test.tile(90, 90).setFire();
    EXPECT_EQ(test.tile(90, 90).explosionFxStage, 0);
    EXPECT_FLOAT_EQ(test.tile(90, 90).delayedTimerBomb, 0.09f);
    // Six frames are enough for a fuse of 0.09 seconds.
    test.frames(6);
    EXPECT_GT(test.tile(90, 90).explosionFxStage, 0) << "the fuse burnt down";
}

TEST(Explosions, AWaveRestartsAtEveryTimedBombItMeets) {
    TestWorld test("soil");
    // A line of timed bombs carries the wave far beyond the range of one.
    test.paint("tnt_timed", {10, 60, 40, 1});
    test.tile(10, 60).setFire();
    for (int x = 10; x < 50; ++x) ASSERT_GT(test.tile(x, 60).explosionFxStage, 0) << x;
    // The last bomb stands at x = 49 and its wave fades out within eight rings, so nothing from 58
    // on may glare.
    for (int x = 58; x < 128; ++x) ASSERT_EQ(test.tile(x, 60).explosionFxStage, 0) << "the last wave ends at " << x;
}

TEST(Explosions, AWaveWeakensRingByRingAwayFromItsBomb) {
    TestWorld test("soil");
    test.paint("tnt_timed", {60, 60, 1, 1});
    test.tile(60, 60).setFire();
    // Each ring is a tenth of the bomb's reach further out, counted in steps across the grid.
    const float reach = 8 * 10.0f;
    int farOut = 0;
    for (int y = 50; y <= 70; ++y) {
        for (int x = 50; x <= 70; ++x) {
            const int stage = test.tile(x, y).explosionFxStage;
            // Unlit tiles are passed over, so a wave that lit nothing would get through this loop;
            // the count of tiles from ring 5 outward guards against that.
            if (stage == 0) continue;
            const int ring = std::abs(x - 60) + std::abs(y - 60);
            ASSERT_EQ(stage, static_cast<int>((1 - static_cast<float>(ring) * 10 / reach) * 60)) << x << "," << y;
            farOut += ring >= 5;
        }
    }
    EXPECT_GT(farOut, 0) << "the outer rings were reached at all";
}

TEST(Explosions, TimedBombsWaitOutAPauseAndForgetTilesPaintedOver) {
    TestWorld test("soil");
    test.paint("tnt_timed", {20, 20, 1, 1});
    test.paint("tnt_timed", {80, 80, 1, 1});
    // Sand over the bomb leaves its countdown with nothing to set off.
    test.paint("sand", {80, 80, 1, 1});
    Config::paused = true;
    test.paint("tnt", {50, 50, 1, 1});
    layer().activateDelayedBomb(test.tile(50, 50));
    test.frames(300);
    EXPECT_EQ(test.typeAt(20, 20), "tnt_timed") << "the countdown stands while paused";
    // After 300 frames the glare may already have faded, so a changed tile type counts as proof of
    // the blast too.
    EXPECT_GT(test.tile(50, 50).explosionFxStage + (test.typeAt(50, 50) != "tnt"), 0) << "fuses burn regardless";

    Config::paused = false;
    test.frames(300);
    EXPECT_NE(test.typeAt(20, 20), "tnt_timed");
    EXPECT_EQ(test.typeAt(80, 80), "sand");
    EXPECT_EQ(test.tile(80, 80).explosionFxStage, 0);
}

TEST(Explosions, AGlareFadesFromItsBrightestHit) {
    TestWorld test("soil");
    WorldTile& tile = test.tile(5, 5);
    layer().setDirty(tile, 12, 10);
    EXPECT_EQ(tile.explosionFxStage, 0) << "beyond the radius";
    // A third of the radius away leaves two thirds of 60, which is 40. The next hit, at two
    // thirds, would give 20 and must not dim the tile.
    layer().setDirty(tile, 10.0f / 3, 10);
    EXPECT_EQ(tile.explosionFxStage, 40);
    layer().setDirty(tile, 20.0f / 3, 10);
    EXPECT_EQ(tile.explosionFxStage, 40);
    test.frames(80);
    EXPECT_EQ(tile.explosionFxStage, 0);
    // Once the last glare has faded, the layer must have nothing left to step.
    EXPECT_FALSE(layer().hasWork());
}

TEST(Explosions, NothingOfTheOldWorldStrikesTheNext) {
    // The next map is made at two sizes, since old work could point at a tile by its place as well
    // as by its address.
    for (const int blocks : {2, 3}) {
        TestWorld test("soil");
        test.paint("tnt", {30, 30, 1, 1});
        test.tile(30, 30).setFire();
        test.paint("tnt_timed", {60, 60, 1, 1});
        world().spawnMeteorite(test.tile(90, 90));
        world().damageWorld(test.tile(100, 40), 10, *TerraformPreset::bomb);
        // Without pixels in the air, the check that none are left over would show nothing.
        ASSERT_FALSE(world().fallingPixels->flying().empty());

        startAfresh(blocks);
        // This is longer than the 300 frames in which a timed bomb goes off in the pause test, so
        // a countdown left from the old world would have struck by now.
        test.frames(400);
        EXPECT_EQ(countTiles("soil"), MapBox::width * MapBox::height) << blocks;
        EXPECT_EQ(countGlaring(), 0);
        EXPECT_TRUE(world().meteorites.empty());
        EXPECT_TRUE(world().fallingPixels->flying().empty());
        EXPECT_FALSE(layer().hasWork());
    }
}

TEST(Meteorite, FallsThroughAPauseAndBurstsOnItsTile) {
    TestWorld test("soil");
    Config::paused = true;
    world().spawnMeteorite(test.tile(64, 64), AssetManager::powers.get("meteorite"));
    // After 20 frames it is still falling and the ground is whole; 60 more bring it down, all of
    // it while paused.
    test.frames(20);
    EXPECT_EQ(world().meteorites.size(), 1u) << "still on its way";
    EXPECT_EQ(test.typeAt(64, 64), "soil");
    test.frames(60);
    EXPECT_TRUE(world().meteorites.empty());
    EXPECT_NE(test.typeAt(64, 64), "soil");
    Config::paused = false;
}
