/*
 * Runs a whole game on a tiny map, as a phone or as a computer, and checks when the two on-screen
 * sticks exist, show and report input. A test calls start() before the other helpers, since they
 * reach through the running game, and moves time on with frames(). The platform flags and the
 * steered creature are global state in Config that would outlast a test, so TearDown puts them
 * back.
 */
#include "app/Game.h"
#include "creatures/Actor.h"
#include "platform/input/Input.h"
#include "ui/GameInterface.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <gtest/gtest.h>

namespace {

constexpr int HALF_A_SECOND = 30;

class JoystickTest : public testing::Test {
protected:
    // The platform flags and the map size are written before the game is built, so that its
    // construction already sees them.
    void start(bool pPhone) {
        Config::isComputer = !pPhone;
        Config::isMobile = pPhone;
        Config::customMapSizeDefault = "tiny";
        game.emplace();
    }

    void addCreature() {
        creature = world().createNewUnit("sheep", &world().GetTileSimple(MapBox::width / 2, MapBox::height / 2));
        ASSERT_NE(creature, nullptr);
    }

    // The fixture's members are destroyed only after TearDown, so the creature is let go while the
    // game still exists.
    void TearDown() override {
        Config::isComputer = true;
        Config::isMobile = false;
        Config::setControllableCreature(nullptr);
    }

    void frames(int pCount) {
        for (int i = 0; i < pCount; ++i) game->frame();
    }

    static Widget* joys() { return gameInterface().hud.find("joys"); }

    std::optional<Game> game;
    Actor* creature = nullptr;
};

TEST_F(JoystickTest, APhoneShowsTheSticksWhileACreatureIsSteeredAndTheyFollowBothThumbs) {
    start(/*pPhone=*/true);
    frames(HALF_A_SECOND);
    addCreature();
    ASSERT_NE(joys(), nullptr);
    EXPECT_FALSE(joys()->isActive());

    // A pause and a triple speed are set first, so that taking a creature has something to undo.
    Config::paused = true;
    Config::timeScale = 3;
    Config::setControllableCreature(*creature);
    EXPECT_FALSE(Config::paused);
    EXPECT_EQ(Config::timeScale, 1);
    EXPECT_TRUE(joys()->isActive());
    frames(1);

    const std::optional<Vec2> right = gameInterface().canvas.reach("JoyRight");
    const std::optional<Vec2> left = gameInterface().canvas.reach("JoyLeft");
    ASSERT_TRUE(right && left);
    Input::Inject::touchDown(1, *right);
    Input::Inject::touchDown(2, *left);
    frames(1);
    Input::Inject::touchMove(1, *right + Vec2(400, 0));
    frames(2);
    EXPECT_EQ(Input::joystickCount(), 2);
    EXPECT_TRUE(Input::joystick("JoyRight").held);
    EXPECT_TRUE(Input::joystick("JoyLeft").held);
    // The thumb moved by 400, yet the axes must have length 1: the reach is limited and the
    // direction kept. With x above 0.9, y can be at most about 0.44.
    EXPECT_NEAR(glm::length(Input::joystick("JoyRight").axes), 1, 1e-5f);
    EXPECT_GT(Input::joystick("JoyRight").axes.x, 0.9f);
    EXPECT_EQ(Input::joystick("JoyRight").tapCount, 0);

    Input::Inject::touchUp(1);
    frames(2);
    EXPECT_FALSE(Input::joystick("JoyRight").held);
    EXPECT_EQ(Input::joystick("JoyRight").axes, Vec2(0));
    // The tap still counts two frames after the release and is gone after a third, so a reader has
    // to pick it up promptly.
    EXPECT_EQ(Input::joystick("JoyRight").tapCount, 1);
    EXPECT_TRUE(Input::joystick("JoyLeft").held);
    frames(1);
    EXPECT_EQ(Input::joystick("JoyRight").tapCount, 0);

    Input::Inject::touchUp(2);
    Config::paused = true;
    Config::timeScale = 3;
    Config::setControllableCreature(nullptr);
    // Letting go differs from taking hold: the pause and the speed set just before must both
    // survive.
    EXPECT_TRUE(Config::paused);
    EXPECT_EQ(Config::timeScale, 3);
    EXPECT_FALSE(joys()->isActive());
    frames(1);
    EXPECT_EQ(Input::joystickCount(), 0);
}

TEST_F(JoystickTest, AComputerDropsTheSticksAMomentAfterTheFirstWorld) {
    start(/*pPhone=*/false);
    EXPECT_FALSE(gameInterface().joys);
    ASSERT_NE(joys(), nullptr);
    // The widget is still in the hud right after the start, and must be gone 32 frames later.
    frames(HALF_A_SECOND + 2);
    EXPECT_EQ(joys(), nullptr);

    addCreature();
    Config::paused = true;
    Config::setControllableCreature(*creature);
    EXPECT_EQ(Config::controllableUnit, creature);
    EXPECT_FALSE(Config::paused);
}

} // namespace
