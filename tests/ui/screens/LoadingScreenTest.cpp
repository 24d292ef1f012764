/*
 * Runs the whole game frame by frame to check that a press on the loading screen brings in a world
 * only when none is running, and that a new transition replaces the one under way. Each test picks
 * its own way to start the game.
 */
#include "ui/screens/LoadingScreen.h"

#include "app/Game.h"
#include "creatures/Actor.h"
#include "platform/input/Input.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class LoadingScreenTest : public testing::Test {
protected:
    LoadingScreenTest() { Config::customMapSizeDefault = "tiny"; }

    void frames(int pCount) {
        for (int i = 0; i < pCount; ++i) game->frame();
    }

    void press() {
        Input::Inject::mouseButton(MouseButton::Left, true);
        frames(2);
        Input::Inject::mouseButton(MouseButton::Left, false);
        frames(2);
    }

    // Empty until a test calls emplace(), so frames() and press() may only follow that.
    std::optional<Game> game;
};

TEST_F(LoadingScreenTest, APressCutsItShortAndLetsTheWorldIn) {
    game.emplace(Game::Start::LoadingScreen);
    frames(5);
    EXPECT_FALSE(Config::gameLoaded);
    press();
    EXPECT_TRUE(Config::gameLoaded);
    frames(60);
    EXPECT_TRUE(Interface::isTutorialActive()) << "the loading screen leads a new player to the tour";
}

TEST_F(LoadingScreenTest, APressNeverReplacesAWorldThatIsAlreadyRunning) {
    game.emplace(Game::Start::LoadingScreen);
    frames(5);
    // The world starts while the loading screen is still up; the sheep then shows whether the
    // press replaced that world.
    world().startTheGame();
    Actor* sheep = world().createNewUnit("sheep", &world().GetTileSimple(60, 60));
    ASSERT_TRUE(sheep);
    const Handle<Actor> marker(*sheep);
    press();
    frames(60);
    EXPECT_TRUE(marker) << "the world was made anew";
    EXPECT_FALSE(Interface::isWindowActive());
}

TEST_F(LoadingScreenTest, ASecondTransitionTakesThePlaceOfTheFirstAndFadesInAfresh) {
    game.emplace(Game::Start::InWorld);
    std::vector<char> acted;
    Interface::startTransition([&] { acted.push_back('a'); });
    frames(20);
    Interface::startTransition([&] { acted.push_back('b'); });
    // By now 44 frames have passed since the first transition began, but only 24 since the second.
    frames(24);
    EXPECT_THAT(acted, testing::IsEmpty()) << "its fade starts again from nothing";
    frames(60);
    EXPECT_THAT(acted, ElementsAre('b'));
}

} // namespace
