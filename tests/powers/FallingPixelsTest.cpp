/*
 * Drops pixels that carry a power, a tile type or plain debris onto a test map and checks what
 * they do when they land. Each test builds its own TestWorld, asks the world's FallingPixels for
 * pixels, steps frames and then reads tiles, creatures, sounds or statistics. The helpers go
 * through the global world(), so a TestWorld has to exist before they are called. A pixel spawned
 * at height 0 is given a single frame to land, while one thrown upwards is stepped until the list
 * of flying pixels is empty.
 */
#include "powers/FallingPixels.h"
#include "assets/AssetManager.h"
#include "creatures/Actor.h"
#include "persistence/Achievements.h"
#include "persistence/GameStats.h"
#include "powers/PowerLibrary.h"
#include "render/sound/Sfx.h"
#include "support/TestWorld.h"
#include "world/regions/UnitZones.h"

#include <gtest/gtest.h>

namespace {

FallingPixels& pixels() {
    return *world().fallingPixels;
}

const GodPower& power(std::string_view pID) {
    return *AssetManager::powers.get(pID);
}

/// Steps until every pixel has landed.
void landAll(TestWorld& pTest) {
    // The cap of 2000 frames stops a pixel that never lands from hanging the run. The ASSERT then
    // fails, but it returns from this helper and not from the calling test, which carries on.
    for (int i = 0; i < 2000 && !pixels().flying().empty(); ++i) pTest.frames(1);
    ASSERT_TRUE(pixels().flying().empty());
}

} // namespace

TEST(FallingPixels, ABurstOfAPowerCarriesItAndABurstOfATileTypeDigs) {
    TestWorld test("soil");
    test.tile(30, 30).setFire(true);
    // Straight up and down: no sideways force.
    pixels().spawnBurstPixel(test.tile(30, 30), "rain", 0, 0.5f);
    landAll(test);
    EXPECT_FALSE(test.tile(30, 30).data.fire) << "rain put the fire out";

    test.paint("hills", {60, 60, 1, 1});
    pixels().spawnBurstPixel(test.tile(60, 60), "sand", 0, 0.5f);
    landAll(test);
    EXPECT_NE(test.typeAt(60, 60), "hills") << "the hill was dug down";
    // With pCreateGround off, the same kind of burst that dug the hill leaves the soil as it was.
    pixels().spawnBurstPixel(test.tile(61, 60), "sand", 0, 0.5f, /*pCreateGround=*/false);
    landAll(test);
    EXPECT_EQ(test.typeAt(61, 60), "soil");
}

TEST(FallingPixels, OnlyAPixelDroppedByHandIsHeardLanding) {
    TestWorld test("soil");
    Sfx::start();
    // A burst is heard as it is thrown, if at all, and never where it comes down.
    pixels().spawnBurstPixel(test.tile(30, 30), "rain", 0, 0.5f, true, 0.01f, /*pSound=*/true);
    landAll(test);
    // Counted before the second pixel is dropped, so that the 1 expected below can come only from
    // the pixel dropped by hand.
    EXPECT_EQ(Sfx::countPlaying("fallingWater"), 0);
    pixels().spawn(test.tile(30, 30), power("rain"), 0, /*pSoundOn=*/true);
    landAll(test);
    EXPECT_EQ(Sfx::countPlaying("fallingWater"), 1);
}

TEST(FallingPixels, APixelComingDownLandsOnTheTileWhereItIsSeen) {
    TestWorld test("soil");
    // The area is x, y, width, height, so this covers (60, 59) and (60, 60). Both start as hills,
    // and whichever is dug shows it.
    test.paint("hills", {60, 59, 1, 2});
    // Just above the lower edge of its tile and still dropping: seen a little lower, on the tile below.
    FallingPixel& pixel = pixels().spawnBurstPixel(test.tile(60, 60), "sand", 0, 0.5f);
    // The fields are overwritten after the spawn so that a single frame brings the pixel down. At
    // y 60.05 it belongs to tile 60, yet the drop as seen carries it below 60, into tile 59.
    pixel.position = {60.5f, 60.05f};
    pixel.height = 0.01f;
    pixel.forceVector = {0, 0, -1};
    pixel.bounce = false;
    test.frames(1);
    ASSERT_TRUE(pixels().flying().empty());
    EXPECT_NE(test.typeAt(60, 59), "hills") << "dug where it was seen";
    EXPECT_EQ(test.typeAt(60, 60), "hills");
}

TEST(FallingPixels, DebrisOfWaterFillsWhereItLands) {
    TestWorld test("shallow_waters");
    test.paint("pit_shallow_waters", {0, 0, 128, 128});
    test.paint("shallow_waters", {64, 64, 1, 1});
    // The first tile is where the debris starts and the second is the centre it flies from. The
    // centre lies one tile to the left, so the sideways force must point to positive x.
    for (int i = 0; i < 30; ++i) pixels().spawnPixel(test.tile(64, 64), test.tile(63, 64));
    const FallingPixel& first = *pixels().flying().front();
    EXPECT_EQ(first.godPower, nullptr);
    EXPECT_GT(first.forceVector.x, 0) << "away from the centre";
    landAll(test);
    int filled = 0;
    for (const WorldTile& tile : world().tilesList) filled += tile.Type().name == "shallow_waters";
    // One tile was shallow water from the start, so a count above 1 means that at least one pit
    // was filled.
    EXPECT_GT(filled, 1);
}

TEST(FallingPixels, SolidGroundBouncesWhatWaterAndLavaSwallow) {
    const struct {
        const char* ground;
        const char* burst;
        bool bounces;
    } cases[] = {{"soil", "sand", true}, {"deep_ocean", "sand", false}, {"soil", "lava", false}};
    for (const auto& each : cases) {
        TestWorld test(each.ground);
        // Thrown high enough to come down faster than it falls by itself.
        FallingPixel& pixel = pixels().spawnBurstPixel(test.tile(60, 60), each.burst, 0, 2, false);
        float lastLift = pixel.initHeight;
        int bounces = 0;
        for (int i = 0; i < 2000 && !pixels().flying().empty(); ++i) {
            test.frames(1);
            // The lift changes only at a bounce, so a drop in it marks one: from L to 0.7 L, then
            // 0.49 L. The test for an empty list comes first, so a pixel that has gone back to the
            // pool is not read.
            if (pixels().flying().empty() || pixel.initHeight >= lastLift) continue;
            ASSERT_NEAR(pixel.initHeight, lastLift * 0.7f, 1e-5f) << "each bounce keeps seven tenths";
            lastLift = pixel.initHeight;
            ++bounces;
        }
        EXPECT_EQ(bounces > 0, each.bounces) << each.burst << " on " << each.ground;
    }
}

TEST(FallingPixels, DebrisNeverDriftsWithThePowerOfThePixelsLastFlight) {
    TestWorld test("soil");
    // Snow drifts sideways as it falls; the pixel then goes back to the pool and comes out as debris.
    pixels().spawn(test.tile(60, 60), power("snow"), 5, /*pSoundOn=*/true);
    landAll(test);
    FallingPixel& debris = pixels().spawnPixel(test.tile(60, 60), test.tile(60, 60));
    EXPECT_EQ(debris.godPower, nullptr);
    EXPECT_FALSE(debris.soundOn);
}

TEST(FallingPixels, OnlyTheFirstOfTwoSeedsInAFrameSprouts) {
    TestWorld test("soil");
    pixels().spawn(test.tile(20, 20), power("seeds"), 0);
    pixels().spawn(test.tile(80, 80), power("seeds"), 0);
    test.frames(1);
    // A seed may sprout as a new ground type or as a building, so either one counts.
    const bool first = test.typeAt(20, 20) != "soil" || test.tile(20, 20).building;
    const bool second = test.typeAt(80, 80) != "soil" || test.tile(80, 80).building;
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST(FallingPixels, TntOnABurningTileIsLaidAndLit) {
    TestWorld test("grass");
    test.tile(40, 40).setFire(true);
    pixels().spawn(test.tile(40, 40), power("tnt"), 0);
    test.frames(1);
    EXPECT_GT(test.tile(40, 40).delayedTimerBomb, 0) << "its fuse burns";
    pixels().spawn(test.tile(80, 80), power("tnt"), 0);
    test.frames(1);
    EXPECT_EQ(test.typeAt(80, 80), "tnt");
    // A tile whose fuse is not lit holds -1, against the positive count of the burning one above.
    EXPECT_EQ(test.tile(80, 80).delayedTimerBomb, -1);
}

TEST(FallingPixels, BlessingHealsOnlyTheNewlyBlessed) {
    TestWorld test("soil");
    Actor& sheep = *world().createNewUnit("sheep", &test.tile(30, 30));
    // The sheep was created just now and no frame has run, so the zones are recalculated by hand
    // before a spell looks for creatures.
    world().unitZones->recalc();
    const auto bless = [&] {
        pixels().spawn(test.tile(30, 30), power("blessing"), 0);
        test.frames(1);
    };
    sheep.base_data.health = 1;
    bless();
    EXPECT_TRUE(sheep.haveTrait(Trait::blessed));
    EXPECT_EQ(sheep.base_data.health, sheep.curStats.health);
    // Health is set back to 1 while the trait stays, so a second healing would show as a rise
    // above 1.
    sheep.base_data.health = 1;
    bless();
    EXPECT_EQ(sheep.base_data.health, 1) << "blessed already";
}

TEST(FallingPixels, TheThousandthBombEarnsItsAchievement) {
    TestWorld test("deep_ocean");
    // The first bomb makes 999 and the second 1000. No frame runs in between, so the count and the
    // achievement must follow from the spawn itself, not from the landing.
    GameStats::data.bombsDropped.value = 998;
    pixels().spawn(test.tile(10, 10), power("bomb"));
    EXPECT_FALSE(Achievements::unlocked("achievementManyBombs"));
    pixels().spawn(test.tile(10, 10), power("bomb"));
    EXPECT_TRUE(Achievements::unlocked("achievementManyBombs"));
}
