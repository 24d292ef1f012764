/*
 * Plays the interface as a user would: a test starts the game, clicks widgets by name or asks
 * `Interface` for a window, steps some frames and reads the state back from the widgets, `Config`
 * and the world. Windows slide, so the number of frames between two steps is part of what is
 * tested: `SLIDE_FRAMES` lets a slide finish, while a handful of frames lands in the middle of
 * one. Two tests throw random requests from a fixed seed and check what must hold whenever all has
 * come to rest.
 */
#include "ui/Interface.h"

#include "assets/AssetManager.h"
#include "civilisation/WorldLog.h"
#include "creatures/Actor.h"
#include "persistence/Achievements.h"
#include "persistence/PlayerConfig.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/storage/Resources.h"
#include "platform/system/Url.h"
#include "powers/PowerLibrary.h"
#include "render/camera/MoveCamera.h"
#include "support/InterfaceFixture.h"
#include "ui/AchievementPopup.h"
#include "ui/GameInterface.h"
#include "ui/NameTip.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/Tooltip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Pieces.h"
#include "ui/pieces/SmallWidgets.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowHistory.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class InterfaceTest : public InterfaceFixture {
protected:
    // The id must be that of a known window, as the result is dereferenced at once.
    static ScrollWindow& window(std::string_view pId) { return *WindowLibrary::get(pId); }
};

TEST_F(InterfaceTest, EveryUsablePowerHasAButtonANameAndADescription) {
    start();
    for (const GodPower* power : AssetManager::powers.list) {
        // Powers without a button, left out here as in the icon test.
        if (power->id.starts_with('_') || power->id == "santa_bomb" || power->id == "kingdomNames") continue;
        EXPECT_TRUE(gameInterface().canvas.find(power->id)) << power->id;
        EXPECT_TRUE(LocalizedTextManager::stringExists(power->name)) << power->id;
        EXPECT_TRUE(LocalizedTextManager::stringExists(power->name + " Description")) << power->id;
        const bool isSwitch = power->id == "pause" || power->id == "cityInfo" || power->id == "cityZones";
        // Passes when exactly one of the two is true: "pause" is a switch and must be absent from
        // the set, while "tileSand" is none and must be in it.
        EXPECT_NE(GodPower::godPowersOnCanvas.contains(power->id), isSwitch) << power->id;
    }
    // The ranks and the set are filled separately; equal sizes show that neither has an entry too
    // many.
    EXPECT_EQ(GodPower::powersRank0.size(), GodPower::godPowersOnCanvas.size());
}

TEST_F(InterfaceTest, APowerSurvivesTheBrushPickerButNoOtherWindow) {
    start();
    click("tab_drawing");
    click("tileSand");
    // The click left the pointer on the button, so it still counts as over the interface.
    EXPECT_TRUE(Interface::isPointerOverUI());
    click("brush");
    EXPECT_TRUE(world().isPaused());
    click("sqr_5");
    EXPECT_EQ(Config::currentBrush, "sqr_5");
    // An assertion, because the check after "Welcome" proves nothing unless a power was selected
    // until then.
    ASSERT_EQ(Interface::selectedPower(), AssetManager::powers.get("tileSand"));

    Interface::showWindow("Welcome");
    EXPECT_FALSE(Interface::selectedPower());
}

TEST_F(InterfaceTest, TheBarSetsThePauseAndTheSpeedAndEscapeLeavesStepByStep) {
    start();
    // The clicks build up the state that the steps back must undo: a pause, an open tab, then the
    // speed chosen through the clock.
    for (const char* name : {"pause", "tab_nature", "clock", "speed", "x3"}) click(name);
    EXPECT_TRUE(Config::paused);
    EXPECT_EQ(Config::timeScale, 3);

    // One layer a step: after the first no power is selected, after the second the tab with "rain"
    // is hidden, and the third finds nothing left to leave and says so by returning false.
    EXPECT_TRUE(Interface::goBack());
    EXPECT_FALSE(Interface::selectedPower());
    EXPECT_TRUE(Interface::goBack());
    EXPECT_FALSE(gameInterface().canvas.find("rain")->isActiveInTree());
    EXPECT_FALSE(Interface::goBack());
}

TEST_F(InterfaceTest, HebrewTurnsItsTextsButNotTheLayoutNorTheNumbers) {
    start();
    // Left edges that come out sorted mean that the widgets stand from left to right in the order
    // given.
    const auto leftEdges = [](const auto& pWidgets) {
        std::vector<float> edges;
        for (const auto& widget : pWidgets) edges.push_back(widget->screenRect().x);
        return edges;
    };
    std::vector<Widget*> counters;
    for (const char* name :
         {"info_time", "info_population", "info_beasts", "info_infected", "info_deaths", "info_buildings"})
        counters.push_back(gameInterface().canvas.find(name));
    // The last child of a counter is its number, which must read from the left in Hebrew too.
    const auto& counter = static_cast<const Label&>(*counters.front()->children().back());

    for (const char* language : {"en", "he"}) {
        SCOPED_TRACE(language);
        LocalizedTextManager::setLanguage(language);
        click("open_world_laws");
        Widget& law = *WindowLibrary::get("world_laws")->find("world_law_hunger");
        // Compared as a `std::string`, since two `const char*` would compare their addresses.
        EXPECT_EQ(static_cast<LocalizedText&>(*law.find("Caption")).readsFromRight(), language == std::string("he"));
        EXPECT_FALSE(counter.readsFromRight());
        EXPECT_TRUE(std::ranges::is_sorted(leftEdges(counters))) << "the counters run from the left";
        // Checked before the order, which would say little if a part were absent.
        ASSERT_EQ(law.children().size(), 3u) << "picture, caption and switch";
        EXPECT_TRUE(std::ranges::is_sorted(leftEdges(law.children()))) << "the switch stays on the right";
        click("close");
    }

    // A sentence of the history that opens with a name still reads from the right.
    WorldLog::log("king_new", "Vale", "Bors");
    // The loop ended with "he", so the history opens in Hebrew.
    click("open_world_history");
    Widget& entry = *WindowLibrary::get("world_history")->find("log_entry");
    EXPECT_TRUE(static_cast<Label&>(*entry.children()[1]).readsFromRight());
    EXPECT_FALSE(static_cast<Label&>(*entry.children()[0]).readsFromRight()) << "its date";
}

// Tried on a wide and on a tall screen, with another feat for each, while a window is open. The
// banner must lie wholly on the screen and clear of the widgets that a player still needs to read
// or press.
TEST_F(InterfaceTest, TheBannerOfAFeatHidesNoCounterAndNoWindowsTitle) {
    start();
    const struct {
        Vec2i screen;
        const char* feat;
    } cases[] = {{{1280, 720}, "achievementSacrifice"}, {{720, 1280}, "achievementPrintHeart"}};
    for (const auto& each : cases) {
        const Vec2i screen = each.screen;
        SCOPED_TRACE(screen.x);
        Screen::setSize(screen.x, screen.y);
        click("open_world_laws");
        Achievements::unlock(*Achievements::get(each.feat));
        // Dropped in, and staying.
        frames(90);
        const Widget& banner = *AchievementPopup::instance;
        ASSERT_TRUE(banner.isActiveInTree());
        const Rect shown = banner.screenRect();
        EXPECT_GE(shown.x, 0);
        EXPECT_LE(shown.right(), screen.x);
        EXPECT_GE(shown.y, 0);
        EXPECT_LE(shown.top(), screen.y);

        // The counters in the bar, then the window's title and its two buttons. Those not shown at
        // the time, as "back" may be, cover nothing and are skipped below.
        std::vector<const Widget*> spared{gameInterface().canvas.find("world_summary")};
        ScrollWindow& laws = window("world_laws");
        spared.push_back(laws.titleText.parent());
        spared.push_back(laws.find("close"));
        spared.push_back(laws.find("back"));
        for (const Widget* widget : spared) {
            if (!widget->isActiveInTree()) continue;
            EXPECT_FALSE(shown.overlaps(widget->screenRect())) << widget->name;
        }
        // 360 frames, in which the banner must go by itself; the next screen has to start without
        // it.
        click("close", 60 * 6);
        ASSERT_FALSE(banner.isActiveInTree());
    }
}

// "Cloudy with a Chance of Bombs" is the longest title; every feat is shown, so that none is left to be cut.
TEST_F(InterfaceTest, TheBannersCloseButtonLeavesEveryTitleWhole) {
    start();
    AchievementPopup& banner = *AchievementPopup::instance;
    for (const Vec2i screen : {Vec2i{1280, 720}, Vec2i{720, 1280}}) {
        Screen::setSize(screen.x, screen.y);
        for (const Achievement& feat : Achievements::LIST) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", feat.name, screen.x, screen.y));
            // Shown directly instead of unlocked, so that the same feats can appear again on the
            // second screen.
            banner.show(feat);
            frames(90);
            Widget& title = *banner.find("achievementPopupTitle");
            const Rect close = banner.find("achievementPopupClose")->screenRect();
            const Rect titleRect = title.screenRect();
            EXPECT_FALSE(close.overlaps(titleRect));
            // Wrapped to its box, rather than drawn past it.
            const Vec2 needs = title.measure(titleRect.width);
            // The title is measured as wrapped to the width of its box, so a width beyond the box
            // means a word too long to break, and a height beyond it means a line too many. Half a
            // unit is allowed for rounding.
            EXPECT_LE(needs.x, titleRect.width);
            EXPECT_LE(needs.y, titleRect.height + 0.5f);
            EXPECT_LE(titleRect.right(), banner.screenRect().right());
            // Hidden at once rather than waited out; the next feat must find the banner gone, or
            // it would be measured with the old one still there.
            banner.forceHide();
            frames(SLIDE_FRAMES);
            ASSERT_FALSE(banner.isActiveInTree());
        }
    }
}

TEST_F(InterfaceTest, AnOpenWindowPausesTheWorldAndKeepsThePowerOffTheMap) {
    start();
    world().setMapSize(2, 2);
    world().finishMakingWorld();
    // The middle of the map: 2 x 2 blocks of 64 tiles end at 128, so that the point beside the
    // window also falls on land or sea.
    world().moveCamera->jumpTo({64, 64}, 36);
    const auto sandDrawn = [] {
        return std::ranges::any_of(world().tilesList,
                                   [](const WorldTile& pTile) { return &pTile.Type() == TileTypeShortcut::sand; });
    };
    const auto holdOnTheMap = [this](int pFrames) {
        // Beside the window, where nothing of the interface is.
        Input::Inject::mouseMove({150, 400});
        Input::Inject::mouseButton(MouseButton::Left, true);
        frames(pFrames);
        Input::Inject::mouseButton(MouseButton::Left, false);
        frames(1);
    };
    click("tab_drawing");
    click("tileSand");
    click("brush");
    // Both must hold before the pointer is pressed: without a window, or without a power, the map
    // would stay bare for another reason.
    ASSERT_TRUE(Interface::isWindowActive());
    ASSERT_EQ(Interface::selectedPower(), AssetManager::powers.get("tileSand"));

    // Read once the window is open, so that the time must stand exactly still from here.
    const float worldTime = world().mapStats.worldTime;
    holdOnTheMap(20);
    EXPECT_FALSE(sandDrawn());
    EXPECT_EQ(world().mapStats.worldTime, worldTime);

    click("close");
    // The same spot and button, and fewer frames than before: what changes is that no window is
    // open.
    holdOnTheMap(5);
    EXPECT_TRUE(sandDrawn());
    EXPECT_GT(world().mapStats.worldTime, worldTime);
}

// Two requests, one frame and five frames apart. After one frame the second still counts and
// "brushes" wins; after five the slide is under way, so "brushes" is refused and "Welcome" stays.
TEST_F(InterfaceTest, ARequestIsRefusedDuringASlideButNotInTheMomentBefore) {
    start();
    Interface::showWindow("Welcome");
    frames(1);
    Interface::showWindow("brushes");
    frames(SLIDE_FRAMES);
    EXPECT_THAT(ScrollWindow::currentWindows, ElementsAre(&window("brushes")));

    Interface::showWindow("Welcome");
    frames(5);
    Interface::showWindow("brushes");
    frames(SLIDE_FRAMES);
    EXPECT_THAT(ScrollWindow::currentWindows, ElementsAre(&window("Welcome")));
}

TEST_F(InterfaceTest, BackDuringASlideKeepsTheWayBack) {
    start();
    Interface::showWindow("Welcome");
    frames(SLIDE_FRAMES);
    Interface::showWindow("brushes");
    frames(5);
    // Falls into the slide and must be dropped whole. Had it used up the history without moving,
    // the click on "back" below would have nowhere to go.
    WindowHistory::clickBack();
    frames(SLIDE_FRAMES);
    EXPECT_THAT(ScrollWindow::currentWindows, ElementsAre(&window("brushes")));
    click("back");
    EXPECT_THAT(ScrollWindow::currentWindows, ElementsAre(&window("Welcome")));
}

TEST_F(InterfaceTest, NoOrderOfRequestsStrandsAWindowOrLocksTheInput) {
    start();
    Config::paused = true;
    Random random(3);
    const std::array windows{&window("Welcome"), &window("brushes")};
    for (int round = 0; round < 60; ++round) {
        for (int request = 0; request < 5; ++request) {
            const int one = random.range(0, 2);
            // Draws 0 to 6: four of the seven outcomes have a case, and the other three show a
            // window, so that there is usually something to hide.
            switch (random.range(0, 7)) {
            case 0: windows[one]->clickHide(); break;
            case 1: windows[one]->clickShowFrom(*windows[1 - one]); break;
            case 2: Interface::goBack(); break;
            case 3: Interface::hideAllWindows(one == 0); break;
            default: windows[one]->clickShow();
            }
            // Half the requests follow the last one without a frame between; the rest wait 1 to 24
            // frames, less than `SLIDE_FRAMES`, so that many land during a slide.
            frames(random.range(0, 2) == 0 ? 0 : random.range(1, 25));
        }
        frames(SLIDE_FRAMES);
        ASSERT_FALSE(Interface::isWindowSliding()) << round;
        // Active means present on the screen, open means meant to be there. A stranded window
        // would have one without the other.
        for (const ScrollWindow* each : windows) ASSERT_EQ(each->isActive(), each->isOpen()) << round;
        // The close button is within reach exactly when a window is up; otherwise the input is
        // still held, or a button was left behind.
        ASSERT_EQ(gameInterface().canvas.reach("close").has_value(), Interface::isWindowActive()) << round;
    }
}

TEST_F(InterfaceTest, NoOrderOfClicksDuringSlidesLeavesTheInputLocked) {
    start();
    Random random(11);
    // The bar's buttons stay in reach while a window is open; what is out of reach is passed over.
    const std::array targets{"tab_drawing", "tileSand", "brush", "brush",        "tab_main", "open_welcome",
                             "close",       "back",     "sqr_5", "welcome_play", "logo"};
    // A third of the waits are 0 to 2 frames, the others 3 to 24.
    const auto someFrames = [&] { frames(random.range(0, 3) == 0 ? random.range(0, 3) : random.range(3, 25)); };
    int shown = 0;
    // Counts the windows that really opened, for the check at the end.
    for (const char* id : {"Welcome", "brushes"}) window(id).onShow += [&shown] { ++shown; };
    for (int round = 0; round < 60; ++round) {
        for (int request = 0; request < 8; ++request) {
            // One request in six is the Escape key, pressed and let go with no frame between.
            if (random.range(0, 6) == 0) {
                Input::Inject::key(Key::Escape, true);
                Input::Inject::key(Key::Escape, false);
            } else if (const auto pixel = gameInterface().canvas.reach(targets[random.range(0, countOf(targets))])) {
                Input::Inject::mouseMove(*pixel);
                Input::Inject::mouseButton(MouseButton::Left, true);
                // Frames pass while the button is down, so a slide can begin or end under a held
                // press.
                someFrames();
                Input::Inject::mouseButton(MouseButton::Left, false);
            }
            someFrames();
        }
        frames(SLIDE_FRAMES);
        ASSERT_FALSE(Interface::isWindowSliding()) << round;
        // A round may end with a window open, which is fine; what matters is that its close button
        // still works.
        if (Interface::isWindowActive()) click("close");
        ASSERT_FALSE(Interface::isWindowActive()) << round;
        for (const ScrollWindow* each : ScrollWindow::allWindows) ASSERT_FALSE(each->isActive()) << round;
        // Away from the bar, where nothing of the interface should be left to catch the pointer.
        Input::Inject::mouseMove(Screen::size() / 2.0f);
        frames(1);
        ASSERT_FALSE(Interface::isPointerOverUI()) << round;
        ASSERT_LE(world().controlsLockTimer, 0) << round;
    }
    // Had the clicks mostly missed, the rounds above would have passed without testing much.
    EXPECT_GT(shown, 20);
}

TEST_F(InterfaceTest, AChildWaitsBesideItsParentAndTurningTheScreenClosesBoth) {
    start();
    ScrollWindow& parent = window("Welcome");
    ScrollWindow& child = window("brushes");
    parent.forceShow();
    frames(SLIDE_FRAMES);
    // Still 5 units short of the place it returns to after the child, below.
    EXPECT_EQ(parent.position, Vec2(0, 5));
    child.clickShowFrom(parent);
    frames(SLIDE_FRAMES);
    EXPECT_THAT(ScrollWindow::currentWindows, ElementsAre(&parent, &child));
    // Pushed to the left by more than half the child's width, so the parent's centre lies outside
    // a child that stands in the middle.
    EXPECT_LT(parent.position.x, -child.size.x / 2);
    // While the child is open the parent can be seen but not used.
    EXPECT_FALSE(gameInterface().canvas.reach("welcome_play"));

    child.clickHide();
    frames(SLIDE_FRAMES);
    EXPECT_THAT(ScrollWindow::currentWindows, ElementsAre(&parent));
    EXPECT_EQ(parent.position, Vec2(0, 10));
    // Closing the child takes its step out of the history too, so "back" has nowhere to lead.
    EXPECT_TRUE(WindowHistory::isEmpty());
    EXPECT_TRUE(gameInterface().canvas.reach("welcome_play"));

    // One window stays through a turn of the screen; a parent with its child would stand in the wrong place.
    Screen::setOrientation(ScreenOrientation::Portrait);
    frames(SLIDE_FRAMES);
    EXPECT_THAT(ScrollWindow::currentWindows, ElementsAre(&parent));
    // Opened again after the turn, so that the turn back meets parent and child together.
    child.clickShowFrom(parent);
    frames(SLIDE_FRAMES);
    Screen::setOrientation(ScreenOrientation::Landscape);
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(Interface::isWindowActive());
    EXPECT_FALSE(parent.isActive() || child.isActive());
}

TEST_F(InterfaceTest, TheLoadingScreenLeadsToWelcomeAndClosingItBringsTheBar) {
    start(Game::Start::LoadingScreen);
    // A returning player: a new one is shown the tour instead.
    PlayerConfig::data.tutorialFinished = true;
    // No frame has run before this, as `start` steps none for the loading screen, so the setting
    // above is in place in time. Loading ends between the 80th and the 90th frame.
    frames(80);
    EXPECT_FALSE(Config::gameLoaded);
    frames(10);
    EXPECT_TRUE(Config::gameLoaded);
    frames(60);
    // The texts are numbered, "Loading Screen 1" to "Loading Screen 21" and "tip000" to "tip016";
    // a gap in the numbers would show here.
    for (int i = 1; i <= 21; ++i) EXPECT_TRUE(LocalizedTextManager::stringExists(fmt::format("Loading Screen {}", i)));
    for (int i = 0; i <= 16; ++i) EXPECT_TRUE(LocalizedTextManager::stringExists(fmt::format("tip{:03}", i)));
    // Whatever the interface has asked for up to now was found.
    EXPECT_THAT(Resources::missing(), testing::Not(testing::Contains(testing::StartsWith("ui/"))));

    // Eight clicks are one too few; the ninth unlocks the feat.
    for (int i = 0; i < 8; ++i) click("logo");
    EXPECT_FALSE(Achievements::unlocked("achievementDestroyVellmora"));
    click("logo");
    EXPECT_TRUE(Achievements::unlocked("achievementDestroyVellmora"));

    Interface::hideAllWindows();
    frames(SLIDE_FRAMES);
    EXPECT_TRUE(gameInterface().canvas.reach("tab_main"));
}

// The action notes whether a window is open each time it runs. Nothing is noted after 24 frames,
// and after 84 the list holds a single false: it ran once, with the windows closed.
TEST_F(InterfaceTest, ATransitionActsOnceUnderFullCoverWithTheWindowsClosed) {
    start();
    Interface::showWindow("Welcome");
    std::vector<bool> windowOpen;
    Interface::startTransition([&] { windowOpen.push_back(Interface::isWindowActive()); });
    frames(24);
    EXPECT_THAT(windowOpen, testing::IsEmpty());
    frames(60);
    EXPECT_THAT(windowOpen, ElementsAre(false));
    EXPECT_TRUE(gameInterface().canvas.reach("tab_main"));
}

TEST_F(InterfaceTest, ATipStaysItsTimeOnceItIsFullyVisible) {
    start();
    SelectedPowerNameTip::showNow("gamePaused", true, "top", 1);
    // Fully visible after 75 frames and wholly gone after 115, so the fading falls between the
    // two.
    frames(75);
    EXPECT_EQ(gameInterface().centerTip.alpha, 1);
    frames(40);
    EXPECT_EQ(gameInterface().centerTip.alpha, 0);
}

TEST_F(InterfaceTest, OpeningAWindowFadesTheTipBeforeItsTime) {
    start();
    // Asked to stay ten times as long as in the test before, so that its own time cannot be what
    // ends it.
    SelectedPowerNameTip::showNow("gamePaused", true, "center", 10);
    frames(30);
    ASSERT_GT(gameInterface().centerTip.alpha, 0);
    Interface::showWindow("Welcome");
    frames(40);
    EXPECT_EQ(gameInterface().centerTip.alpha, 0);
}

TEST_F(InterfaceTest, ATooltipOpensAgainstItsButtonAndWhollyOnTheScreen) {
    start();
    Config::tooltipsActive = true;
    click("tab_drawing");
    // A button in the middle of the bar, and one at its very edge.
    for (const std::string_view name : {"tileSand", "pause"}) {
        const Widget& button = *gameInterface().canvas.find(name);
        // The pointer only rests on the button; nothing is pressed.
        Input::Inject::mouseMove(*gameInterface().canvas.reach(name));
        frames(SLIDE_FRAMES);
        ASSERT_TRUE(Tooltip::instance->isActive()) << name;

        const Rect tip = Tooltip::instance->screenRect();
        const Rect screen = Screen::rect();
        EXPECT_TRUE(tip.x >= screen.x && tip.y >= screen.y && tip.right() <= screen.right() &&
                    tip.top() <= screen.top())
            << name;
        const Rect near = button.screenRect();
        // The tip may touch the button but not cover it. For a button from 100 to 140 it must stay
        // out of 101 to 139 and reach into 98 to 142, which leaves room for rounding on either
        // side.
        EXPECT_FALSE(tip.overlaps({near.x + 1, near.y + 1, near.width - 2, near.height - 2})) << name;
        EXPECT_TRUE(tip.overlaps({near.x - 2, near.y - 2, near.width + 4, near.height + 4})) << name;
    }
}

TEST_F(InterfaceTest, ATextShowsAtOnceAndFollowsTheLanguage) {
    start();
    LocalizedText& text = Pieces::text(gameInterface().hud, "Sheeps");
    // No frame has run since the text was made. "Sheeps" is the key, "Sheep" its English text.
    EXPECT_EQ(text.text(), "Sheep");
    // Overwritten by hand, so that the right text can come back only by being looked up again.
    text.setText("stale");
    LocalizedTextManager::setLanguage("de");
    frames(1);
    EXPECT_EQ(text.text(), LocalizedTextManager::getText("Sheeps"));
}

TEST_F(InterfaceTest, APeopleHasItsSayAtThePointerButAnimalsKeepQuiet) {
    start();
    WorldTile* tile = world().GetTile(10, 10);
    Actor* human = world().createNewUnit("unit_human", tile);
    Actor* sheep = world().createNewUnit("sheep", tile);
    ASSERT_TRUE(human && sheep);
    const Label& said = gameInterface().centerTip.label;

    Config::selectedUnit = sheep;
    SmallWidgets::showRaceQuip();
    // Nothing was said before, and a sheep adds nothing.
    EXPECT_EQ(said.text(), "");
    Config::selectedUnit = human;
    // Keeps one of each quip: twenty tries must bring up both and no third. A set is sorted by
    // text, so the two are expected in that order.
    std::set<std::string> quips;
    for (int i = 0; i < 20; ++i) {
        SmallWidgets::showRaceQuip();
        quips.insert(said.text());
    }
    EXPECT_THAT(quips, ElementsAre(LocalizedTextManager::getText("click_human_1"),
                                   LocalizedTextManager::getText("click_human_2")));
    EXPECT_THAT(Resources::missing(), testing::IsEmpty());
}

TEST_F(InterfaceTest, TheHelpButtonShowsOnlyWhenThereIsAHelpPage) {
    start();
    std::vector<std::string> opened;
    // Replaces the opener set before the test, to note the address instead; returning true reports
    // it as opened.
    Url::setOpener([&opened](const std::string& pAddress) {
        opened.push_back(pAddress);
        return true;
    });
    // The page is a setting of the build, and none is set by default.
    const std::string page = SmallWidgets::helpAddress();
    ASSERT_TRUE(gameInterface().canvas.find("help"));
    EXPECT_EQ(gameInterface().canvas.find("help")->isActive(), !page.empty());
    SmallWidgets::clickHelp();
    // With no page set, even a direct call opens nothing; with one, it opens that address once.
    EXPECT_EQ(opened, page.empty() ? std::vector<std::string>{} : std::vector{page});
    EXPECT_TRUE(page.empty() || page.ends_with("/en-en/HT203005")) << page;
}

TEST_F(InterfaceTest, ASlideshowShowsWhatThereIs) {
    start();
    const Sprite* first = Theme::sprite("close");
    const Sprite* second = Theme::sprite("back");
    Widget& hud = gameInterface().hud;
    // With no pictures there is no sprite, and a single one stays. Of two, the second is showing
    // after 90 frames, so the slides have moved on once.
    const auto& none = hud.add<PromoSlideshow>(std::vector<const Sprite*>{});
    const auto& one = hud.add<PromoSlideshow>(std::vector{first});
    const auto& two = hud.add<PromoSlideshow>(std::vector{first, second});
    frames(90);
    EXPECT_THAT((std::array{none.sprite, one.sprite, two.sprite}), ElementsAre(nullptr, first, second));
}

} // namespace
