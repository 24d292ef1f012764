// The flying bomber's crossing, its fall and its crash.
#include "creatures/specials/Santa.h"
#include "powers/FallingPixels.h"
#include "support/WildsTest.h"
#include "world/Config.h"

namespace {

class Bombers : public WildsTest {
protected:
    // The cast is unchecked: it holds only while the species "santa" is spawned as a Santa object,
    // so no other species may be passed through here.
    Santa& bomber(int pX = 10, int pY = 64) { return static_cast<Santa&>(spawn("santa", pX, pY)); }
};

TEST_F(Bombers, ItFliesHighToTheRightAndIsGonePastTwiceTheMapsWidth) {
    Santa& santa = bomber();
    EXPECT_GE(santa.zPosition.y, 30);
    EXPECT_GE(santa.timer, 2);
    EXPECT_LE(santa.timer, 4);
    const float start = santa.currentPosition.x;
    runFor(1);
    EXPECT_GT(santa.currentPosition.x, start + 5);

    // Moved by hand to 257, one tile past twice the map's 128, so the flight need not be waited
    // out; the next short run must remove it.
    santa.currentPosition.x = 2 * 128 + 1;
    runFor(0.1f);
    EXPECT_TRUE(world().creaturesList.empty());
    EXPECT_EQ(world().mapStats.deaths_other, 0) << "leaving is no death";
}

TEST_F(Bombers, APauseHoldsAFlyingBomberButNotAFallingOne) {
    Santa& flying = bomber(10, 40);
    Santa& falling = bomber(10, 80);
    // With its health at 0 this one falls. The two fly in rows 40 and 80, so one pause shows both
    // cases side by side.
    falling.data.health = 0;
    Config::paused = true;
    const float flyingX = flying.currentPosition.x;
    const float fallingX = falling.currentPosition.x;
    const float bombTimer = flying.timer;
    runFor(0.5f);
    Config::paused = false;
    EXPECT_FLOAT_EQ(flying.currentPosition.x, flyingX);
    EXPECT_FLOAT_EQ(flying.timer, bombTimer);
    EXPECT_NEAR(falling.currentPosition.x, fallingX + 2, 0.05f) << "four tiles a second";
    EXPECT_LT(falling.zPosition.y, 50);
}

TEST_F(Bombers, WhenItsTimerRunsOutABombFallsFromItsHeight) {
    Santa& santa = bomber();
    santa.timer = 0.05f;
    runFor(0.1f);
    const std::vector<FallingPixel*>& falling = world().fallingPixels->flying();
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_GT(falling[0]->height, 20) << "dropped from the bomber, not from the ground";
}

TEST_F(Bombers, AHitFlashesTheBomberRedForAMomentOnly) {
    for (const bool falling : {false, true}) {
        Santa& santa = bomber(10, falling ? 80 : 40);
        santa.getHit(1);
        ASSERT_EQ(santa.spriteRenderer.flash, Flash::Red);
        // The health goes to 0 only after the hit, so the flash is already set when the fall
        // begins. Checks at 0.2 and 0.4 seconds then bracket its end, flying and falling alike.
        if (falling) santa.data.health = 0;
        runFor(0.2f);
        EXPECT_EQ(santa.spriteRenderer.flash, Flash::Red) << "falling " << falling;
        runFor(0.2f);
        EXPECT_EQ(santa.spriteRenderer.flash, Flash::None) << "falling " << falling;
        EXPECT_FLOAT_EQ(santa.core.colorEffect, 0);
    }
}

TEST_F(Bombers, TheSleighRattlesAsItFliesAndComesToRestInAPause) {
    Santa& santa = bomber();
    // The offset grows with the picture, so its bound is the shake's strength times the actor's
    // scale, not the bare shakeX and shakeY.
    const Vec2 strength = Vec2(santa.shakeX, santa.shakeY) * santa.actorScale;
    float widest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        map.frames(1);
        EXPECT_LE(std::abs(santa.spriteOffset.x), strength.x + 1e-5f);
        EXPECT_LE(std::abs(santa.spriteOffset.y), strength.y + 1e-5f);
        widest = std::max(widest, std::abs(santa.spriteOffset.x));
    }
    EXPECT_GT(widest, strength.x / 2) << "at full strength, from one rattle to the next";

    Config::paused = true;
    // A rattle that had begun before the pause may finish, so the run must outlast it before the
    // offset can be zero.
    runFor(0.6f);
    EXPECT_EQ(santa.spriteOffset, Vec2(0)) << "the last rattle ends, and no other starts";
    Config::paused = false;
    runFor(0.1f);
    EXPECT_NE(santa.spriteOffset, Vec2(0));
}

TEST_F(Bombers, AShotDownBomberCrashesAndCountsAsADeath) {
    Santa& santa = bomber();
    santa.data.health = 0;
    EXPECT_TRUE(runUntil(30, [] { return world().creaturesList.empty(); }));
    // Shot down it counts as one death, while flying off the map leaves this count at 0.
    EXPECT_EQ(world().mapStats.deaths_other, 1);
}

} // namespace
