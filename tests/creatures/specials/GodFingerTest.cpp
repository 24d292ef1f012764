// The god's hand: what it draws, where it may not, and its tilt.
#include "creatures/specials/GodFinger.h"
#include "powers/GodPower.h"
#include "support/WildsTest.h"
#include "world/Config.h"

namespace {

class Fingers : public WildsTest {
protected:
    GodFinger& finger(int pX = 64, int pY = 64) { return *spawn("godFinger", pX, pY).getComponent<GodFinger>(); }

    /// A drawing move from where it is to that point.
    static void drawTowards(GodFinger& pFinger, Vec3 pTarget) {
        // Must come first, as it makes choices of its own that the lines below replace. With all
        // turning points on the target, the path is straight.
        pFinger.newMove();
        pFinger.draw_ = true;
        pFinger.speedMod = 0.2f;
        pFinger.target = pFinger.rotateToward1 = pFinger.rotateToward2 = pFinger.rotateToward3 = pTarget;
    }

    int count(std::string_view pType) {
        // Goes over the whole map of 128 by 128, so terrain that was there before is counted as
        // well.
        int found = 0;
        for (int x = 0; x < 128; ++x) {
            for (int y = 0; y < 128; ++y) found += map.typeAt(x, y) == pType;
        }
        return found;
    }
};

TEST_F(Fingers, ADrawingFingerPaintsItsPowersTerrainAlongItsPath) {
    GodFinger& hand = finger(30, 64);
    drawTowards(hand, {90, 64, 0});
    runFor(2);
    // The terrain depends on the power the finger holds, so its name is read from there and not
    // fixed in the test.
    const std::string& drawn = hand.godPower->tile->name;
    EXPECT_GT(count(drawn), 20) << drawn;
    EXPECT_GT(hand.actor.currentPosition.x, 35);
}

TEST_F(Fingers, AFingerOffTheMapDrawsNothing) {
    GodFinger& hand = finger(0, 64);
    // Placed outside by hand and aimed further out, so that no part of the move crosses the map.
    hand.actor.currentPosition = {-6, 64, 0};
    drawTowards(hand, {-30, 64, 0});
    const std::string& drawn = hand.godPower->tile->name;
    const int before = count(drawn);
    runFor(2);
    EXPECT_EQ(count(drawn), before);
}

TEST_F(Fingers, TheHandTiltsWhileDrawingAndRightsItselfAfter) {
    GodFinger& hand = finger();
    drawTowards(hand, {100, 100, 0});
    // Long enough for the tilt to reach its limit of 30, where it must stop; the same time later
    // brings it back to zero.
    runFor(1.55f);
    EXPECT_FLOAT_EQ(hand.angleHand, 30) << "and no further";
    EXPECT_FLOAT_EQ(hand.actor.spriteRenderer.rotation, 30);
    hand.draw_ = false;
    hand.wait = 5; // resting, so that no new move starts
    runFor(1.55f);
    EXPECT_FLOAT_EQ(hand.angleHand, 0);
    EXPECT_FLOAT_EQ(hand.actor.spriteRenderer.rotation, 0);
}

TEST_F(Fingers, APauseFreezesTheHandItsTiltAndItsRest) {
    GodFinger& hand = finger();
    drawTowards(hand, {100, 100, 0});
    runFor(1.55f);
    // A rest is set so that there is something to count down: were the second below to pass for
    // the hand, 2 would become 1.
    hand.wait = 2;
    const Vec3 where = hand.actor.currentPosition;
    Config::paused = true;
    runFor(1);
    Config::paused = false;
    EXPECT_FLOAT_EQ(hand.wait, 2);
    EXPECT_EQ(hand.actor.currentPosition, where);
    // The drawn rotation is checked as well, since the sprite must keep its tilt while nothing
    // updates the hand.
    EXPECT_FLOAT_EQ(hand.actor.spriteRenderer.rotation, 30) << "still tilted";
}

} // namespace
