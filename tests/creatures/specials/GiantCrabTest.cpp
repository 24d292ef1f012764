// The giant crab under the player's hand: its steering, its lasers' switch, its reach and its legs.
#include "creatures/specials/GiantCrab.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "support/WildsTest.h"
#include "world/Config.h"

namespace {

class Crabs : public WildsTest {
protected:
    ~Crabs() override {
        // Input and configuration outlive a test, so held keys and the phone setting are undone
        // here. The new frame lets the input take in the release.
        Input::Inject::releaseAll();
        Input::beginFrame();
        Config::isComputer = true;
    }

    GiantCrab& crab(int pX = 64, int pY = 64) { return *spawn("giantCrab", pX, pY).getComponent<GiantCrab>(); }

    static void nextFrame(GiantCrab& pCrab) {
        // The crab steps once per frame number, so without this its update would not move it. The
        // time passed is zero, which shows that its step does not depend on it.
        ++Time::frameCount;
        Input::beginFrame();
        pCrab.update(0);
    }

    /// One frame with these keys held.
    static void hold(GiantCrab& pCrab, std::initializer_list<Key> pKeys) {
        // Keys from an earlier call would otherwise stay down and mix with the new ones.
        Input::Inject::releaseAll();
        for (Key key : pKeys) Input::Inject::key(key, true);
        nextFrame(pCrab);
    }

    static void stick(GiantCrab& pCrab, std::string_view pName, JoystickState pState) {
        Input::Inject::joystick(pName, pState);
        nextFrame(pCrab);
    }
};

TEST_F(Crabs, ItsLegsRestWithinTheirRangesAndItTakesTheControls) {
    GiantCrab& c = crab();
    EXPECT_EQ(Config::controllableUnit.get(), &c.actor);
    for (GiantLeg& leg : c.list_legs) {
        // Solves the leg for its resting foot before the angle is read, because the angle is a
        // result of that.
        leg.legJoint.solve(leg.legJoint.joint0, leg.targetPosition);
        EXPECT_TRUE(leg.legJoint.isAngleOk(c.minMax_angle0.x, c.minMax_angle0.y)) << leg.legJoint.groundAngle;
    }
}

TEST_F(Crabs, UpBeatsDownAndRightBeatsLeft) {
    GiantCrab& c = crab();
    const Vec3 start = c.actor.currentPosition;
    // All four directions at once give (1, 1); the second call uses the arrow keys and gives the
    // opposite, so the two steps cancel out.
    hold(c, {Key::W, Key::S, Key::D, Key::A});
    EXPECT_EQ(c.movementVector, Vec2(1, 1));
    hold(c, {Key::Down, Key::Left});
    EXPECT_EQ(c.movementVector, Vec2(-1, -1));
    EXPECT_NEAR(c.actor.currentPosition.x, start.x, 1e-4);
    EXPECT_NEAR(c.actor.currentPosition.y, start.y, 1e-4) << "one step up and one back down";
}

TEST_F(Crabs, ItStepsOnceAFrameHoweverManyPassesTheWorldRuns) {
    GiantCrab& c = crab();
    hold(c, {Key::D});
    const float x = c.actor.currentPosition.x;
    // A second pass within the same frame: the key is still held, yet the crab must stay put.
    c.update(0);
    EXPECT_FLOAT_EQ(c.actor.currentPosition.x, x);
    nextFrame(c);
    EXPECT_FLOAT_EQ(c.actor.currentPosition.x, x + 0.2f);
}

TEST_F(Crabs, ItCannotWalkOffTheMap) {
    GiantCrab& c = crab(1, 126);
    // At 0.2 a frame a tile takes five steps, so thirty are more than enough to cross the one tile
    // to the left and the two above.
    for (int i = 0; i < 30; ++i) hold(c, {Key::A, Key::W});
    EXPECT_FLOAT_EQ(c.actor.currentPosition.x, 0);
    EXPECT_FLOAT_EQ(c.actor.currentPosition.y, 128);
}

TEST_F(Crabs, OnAPhoneATapTogglesTheLasersAndLettingGoEndsThem) {
    Config::isComputer = false;
    GiantCrab& c = crab();
    stick(c, "JoyRight", {.held = true, .tapCount = 1});
    EXPECT_TRUE(c.beamEnabled);
    // Still holding without a new tap must not switch the lasers back; only release does.
    stick(c, "JoyRight", {.held = true, .tapCount = 0});
    EXPECT_TRUE(c.beamEnabled);
    stick(c, "JoyRight", {.held = false});
    EXPECT_FALSE(c.beamEnabled);

    // Sixty frames at full tilt push the aim outwards until it stays 35 from the body.
    for (int i = 0; i < 60; ++i) stick(c, "JoyRight", {.axes = {1, 0}, .held = true});
    EXPECT_NEAR(glm::distance(c.armTarget, Vec2(c.actor.currentPosition)), 35, 0.01f) << "the arms reach no further";
}

TEST_F(Crabs, ALegOutOfReachStraightensTowardsItsFoot) {
    LegJoint joint;
    // The target is 100 away but the two parts of the leg span 40 together, so both angles are
    // zero and the hand ends at 40.
    joint.solve({0, 0}, {100, 0});
    EXPECT_FLOAT_EQ(joint.jointAngle0, 0);
    EXPECT_FLOAT_EQ(joint.jointAngle1, 0);
    EXPECT_NEAR(joint.hand.x, 40, 1e-4);
}

TEST_F(Crabs, AWalkingCrabSetsItsNextFootholdsAheadOfIt) {
    GiantCrab& c = crab();
    hold(c, {Key::D});
    GiantLeg& leg = c.list_legs[0];
    // Moving right shifts the random foothold two ahead: x falls between 1 and 3, while y stays
    // within one of zero.
    c.moveLeg(leg);
    EXPECT_GE(leg.randomPos.x, 1);
    EXPECT_LE(leg.randomPos.x, 3);
    EXPECT_GE(leg.randomPos.y, -1);
    EXPECT_LE(leg.randomPos.y, 1);
}

TEST_F(Crabs, ANewWorldMadeWhileTheCrabWalksStartsUndisturbed) {
    GiantCrab& c = crab();
    hold(c, {Key::D});
    // The crab is gone after this, so the reference to it must not be used again. The handle to
    // the controlled unit must be empty too.
    world().clearWorld();
    runFor(0.5f);
    EXPECT_TRUE(world().creaturesList.empty());
    EXPECT_FALSE(Config::controllableUnit);
}

} // namespace
