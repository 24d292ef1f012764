#include "ui/screens/Tutorial.h"

#include "app/Game.h"
#include "persistence/PlayerConfig.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"

#include <gtest/gtest.h>

namespace {

class TutorialTest : public testing::Test {
protected:
    TutorialTest() { Config::customMapSizeDefault = "tiny"; }

    void frames(int pCount) {
        for (int i = 0; i < pCount; ++i) game->frame();
    }

    void press() {
        Input::Inject::mouseButton(MouseButton::Left, true);
        frames(1);
        Input::Inject::mouseButton(MouseButton::Left, false);
        frames(1);
    }

    /// Through the loading screen, as the game starts.
    void startUp() {
        game.reset();
        // As a fresh launch of the game would have it.
        Config::gameLoaded = false;
        game.emplace(Game::Start::LoadingScreen);
        frames(5);
        press();
        frames(60);
    }

    static Tutorial& tutorial() { return gameInterface().tutorial; }

    std::optional<Game> game;
};

TEST_F(TutorialTest, AFirstStartWalksThroughTheTourAndTheNextShowsWelcome) {
    startUp();
    ASSERT_TRUE(Interface::isTutorialActive());
    EXPECT_FALSE(Interface::isWindowActive());

    // A click while the first sentence types, or while it waits, does not turn the page for a new player.
    frames(5);
    press();
    EXPECT_EQ(tutorial().currentPage(), 0);

    std::vector<int> pages;
    for (int click = 0; click < 200 && Interface::isTutorialActive(); ++click) {
        if (pages.empty() || pages.back() != tutorial().currentPage()) pages.push_back(tutorial().currentPage());
        frames(240);
        press();
    }
    EXPECT_FALSE(Interface::isTutorialActive());
    EXPECT_TRUE(PlayerConfig::data.tutorialFinished);
    // Every page but the phone's own, one after the other.
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    startUp();
    EXPECT_FALSE(Interface::isTutorialActive());
    ASSERT_EQ(ScrollWindow::currentWindows.size(), 1u);
    EXPECT_EQ(ScrollWindow::currentWindows[0]->name, "Welcome");
}

TEST_F(TutorialTest, AReturningPlayerHurriesTheSentenceAndTurnsThePageAtOnce) {
    startUp();
    PlayerConfig::data.tutorialFinished = true;
    Interface::hideAllWindows(false);
    tutorial().startTutorial();
    frames(2);
    const std::string shown = tutorial().shownText();
    press();
    EXPECT_EQ(tutorial().currentPage(), 0);
    EXPECT_GT(tutorial().shownText().size(), shown.size()) << "the first click completes the sentence";
    press();
    EXPECT_EQ(tutorial().currentPage(), 1);
}

// The sentence narrows on an upright screen, so that the bear beside it stays wholly in sight.
TEST_F(TutorialTest, TheBearStandsBesideItsSentenceOnEitherScreen) {
    for (const Vec2i screen : {Vec2i{1280, 720}, Vec2i{720, 1280}}) {
        SCOPED_TRACE(screen.x);
        Screen::setSize(screen.x, screen.y);
        startUp();
        Interface::hideAllWindows(false);
        tutorial().startTutorial();
        // Typed, and the bear at rest.
        frames(180);
        const Rect bear = tutorial().find("tutorialBear")->screenRect();
        const Rect text = tutorial().find("tutorialText")->screenRect();
        for (const Rect& each : {bear, text}) {
            EXPECT_GE(each.x, 0);
            EXPECT_LE(each.right(), static_cast<float>(screen.x));
        }
        EXPECT_FALSE(bear.overlaps(text));
        EXPECT_LT(bear.x, text.x);
    }
}

TEST_F(TutorialTest, APhoneShowsItsOwnThirdPage) {
    Config::isMobile = true;
    startUp();
    PlayerConfig::data.tutorialFinished = true;
    tutorial().startTutorial();
    for (int page = 0; page < 2; ++page) {
        press();
        press();
    }
    EXPECT_EQ(tutorial().currentPage(), 2);
    Config::isMobile = false;
}

} // namespace
