/*
 * Drives the world, history, settings and statistics windows through clicks on named widgets and
 * checks what reaches the world, the configuration and the achievements. The fixture starts the
 * interface before each of its tests; click then acts on a widget by name, and frames lets a
 * window's slide run out before the next step. The tests look widgets up through WindowLibrary or
 * the canvas and compare them with static state such as Config and PlayerConfig. The log sentences
 * are tested without the fixture, on messages built by hand.
 */
#include "assets/AssetManager.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "persistence/Achievements.h"
#include "persistence/PlayerConfig.h"
#include "platform/graphics/text/Utf8.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/InputField.h"
#include "render/decor/PostProcessing.h"
#include "support/InterfaceFixture.h"
#include "support/TestWorld.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/localisation/LocalizedText.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "ui/windows/world/WorldLogText.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <gtest/gtest.h>

namespace {

class WorldWindowsTest : public InterfaceFixture {
protected:
    void SetUp() override { start(); }

    // Looks the field up on each call, so no reference is kept between openings. The cast is
    // unchecked: the widget named world_name has to be an InputField.
    static InputField& nameField() {
        return static_cast<InputField&>(*WindowLibrary::get("world_info")->find("world_name"));
    }
};

TEST_F(WorldWindowsTest, TheNameGoesOnlyToTheWorldThatItWasReadFrom) {
    world().mapStats.name = "Old Shore";
    click("open_world_info");
    ASSERT_EQ(nameField().text(), "Old Shore");
    nameField().setText("Far Reach");
    // Closing the window is what hands the typed text over to the world.
    click("close");
    EXPECT_EQ(world().mapStats.name, "Far Reach");

    click("open_world_info");
    nameField().setText("Lost Name");
    // The world is replaced while the window is still open with text typed for the old one. That
    // text must be dropped when the window goes, or the new world would end up as \"Lost Name\".
    world().setMapSize(2, 2);
    world().finishMakingWorld();
    // Read only after the new world is finished, so that it holds the name which the closing
    // window must leave alone.
    const std::string newName = world().mapStats.name;
    Interface::hideAllWindows(true);
    frames(SLIDE_FRAMES);
    EXPECT_EQ(world().mapStats.name, newName);
}

TEST_F(WorldWindowsTest, ALawSwitchesOnlyTheWorldsOwnLaw) {
    // The two laws start out opposite, peaceful monsters off and hunger on, so one click on each
    // covers both directions. The second click on hunger shows that the switch also goes back.
    ASSERT_FALSE(world().worldLaws->world_law_peaceful_monsters.boolVal);
    click("open_world_laws");
    click("world_law_peaceful_monsters");
    click("world_law_hunger");
    EXPECT_TRUE(world().worldLaws->world_law_peaceful_monsters.boolVal);
    EXPECT_FALSE(world().worldLaws->world_law_hunger.boolVal);
    click("world_law_hunger");
    EXPECT_TRUE(world().worldLaws->world_law_hunger.boolVal);
}

TEST_F(WorldWindowsTest, ALawReadsInAmberWhenOnAndInFadedAmberWhenOff) {
    constexpr Color32 ON{0xFF, 0xBC, 0x66, 0xFF};
    // Off differs from on in alpha alone: 153 of 255 is 60 percent.
    constexpr Color32 OFF{0xFF, 0xBC, 0x66, 153};
    // Casting to a reference throws std::bad_cast if the caption is of another type, so a wrong
    // widget fails the test instead of being read as text.
    const auto caption = [](std::string_view pLaw) -> LocalizedText& {
        return dynamic_cast<LocalizedText&>(*WindowLibrary::get("world_laws")->find(pLaw)->find("Caption"));
    };
    click("open_world_laws");
    EXPECT_EQ(caption("world_law_hunger").style().color, ON);
    EXPECT_EQ(caption("world_law_peaceful_monsters").style().color, OFF);

    click("world_law_hunger");
    click("world_law_peaceful_monsters");
    EXPECT_EQ(caption("world_law_hunger").style().color, OFF);
    EXPECT_EQ(caption("world_law_peaceful_monsters").style().color, ON);
    for (const char* law : {"world_law_hunger", "world_law_peaceful_monsters"})
        EXPECT_EQ(WindowLibrary::get("world_laws")->find(law)->alpha, 1) << "only the text fades";
}

TEST(WorldLogText, ANameIsFilledInOnceAndOnlyALivingSubjectIsFound) {
    // This test does not use the fixture, so it loads the texts itself before asking for a
    // sentence.
    LocalizedTextManager::init();
    // The first name contains the placeholder of the second, plus markup. Filling in one name
    // after the other over the whole sentence would turn it into \"Vale <color=red>\"; the name
    // must come through as it was written.
    WorldLogMessage message{.text = "diplomacy_war_started", .special1 = "$kingdom2$ <color=red>", .special2 = "Vale"};
    WorldLogText::Sentence sentence = WorldLogText::sentence(message);
    EXPECT_NE(sentence.text.find("$kingdom2$ <color=red>"), std::string::npos) << sentence.text;
    EXPECT_NE(sentence.text.find("Vale"), std::string::npos) << sentence.text;
    EXPECT_TRUE(sentence.color);
    EXPECT_FALSE(WorldLogText::sentence({.text = "window_statistics"}).color);
    // However long a name, the entry stays a sentence about it.
    message.special1 = std::string(5000, 'W');
    sentence = WorldLogText::sentence(message);
    // Length is counted in characters, not bytes, as the ellipsis alone takes three bytes in
    // UTF-8. The long name is cut, and the second name still has to appear after the cut.
    EXPECT_LT(Utf8::length(sentence.text), 100) << sentence.text;
    EXPECT_NE(sentence.text.find("WWW…"), std::string::npos) << sentence.text;
    EXPECT_NE(sentence.text.find("Vale"), std::string::npos) << sentence.text;

    TestWorld test("soil");
    City* city = world().buildNewCity(*test.tile(40, 40).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    ASSERT_TRUE(city);
    // A kingdom is located through its capital, so without one there is no position to give.
    EXPECT_FALSE(WorldLogText::subjectPosition({.kingdom = city->kingdom}));
    city->kingdom->capital = city;
    EXPECT_TRUE(WorldLogText::subjectPosition({.kingdom = city->kingdom}));
    EXPECT_TRUE(WorldLogText::subjectPosition({.city = city}));
    city->kingdom->alive = false;
    // A fallen kingdom's entry finds nothing, even with its city standing.
    EXPECT_FALSE(WorldLogText::subjectPosition({.city = city, .kingdom = city->kingdom}));
    EXPECT_FALSE(WorldLogText::subjectPosition({}));
}

TEST_F(WorldWindowsTest, EachWorldWindowOpensFromTheBarWithNothingMissing) {
    // Gives the history window an entry to show, so that opening it also builds a row.
    WorldLog::log("city_new", "Ashford");
    const size_t missingBefore = Resources::missing().size();
    for (const char* button : {"open_world_info", "open_world_laws", "open_world_history", "open_statistics"}) {
        click(button);
        EXPECT_TRUE(Interface::isWindowActive()) << button;
        click("close");
        EXPECT_FALSE(Interface::isWindowActive()) << button;
    }
    // Compares with the count taken before the clicks, so resources already missing at the start
    // do not fail the test. The message is evaluated only on failure, so back() is not called on
    // an empty list when the counts match.
    EXPECT_EQ(Resources::missing().size(), missingBefore) << Resources::missing().back();
}

TEST_F(WorldWindowsTest, TheHistoryLinesUpItsSentencesWithOrWithoutAButtonToFindTheirSubject) {
    const Village village = foundVillage();
    ASSERT_TRUE(village.city);
    // Founding the village may have written entries of its own; clearing them leaves exactly the
    // three logged here.
    world().worldLog->clear();
    WorldLog::log("city_new", "Ashford");
    // log returns the stored entry, and setting its city is what gives this row a subject to find.
    // The linked entry is the middle one of three, so it is rows[1] whether the window lists the
    // oldest or the newest first.
    WorldLog::log("city_new", "Oakham").city = village.city;
    WorldLog::log("city_destroyed", "Ashford");
    click("open_world_history");

    std::vector<Widget*> rows;
    for (const auto& row : WindowLibrary::get("world_history")->find("log_entry")->parent()->children())
        rows.push_back(row.get());
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[1]->find("log_locate")) << "the village still stands";
    ASSERT_FALSE(rows[0]->find("log_locate"));
    // The sentence is the second child of a row with or without the button. The linked row serves
    // as the measure for the others, so a missing button must not widen or shift the text.
    const Rect linked = rows[1]->children()[1]->frame();
    for (const Widget* row : rows) {
        const Rect sentence = row->children()[1]->frame();
        EXPECT_EQ(row->frame().height, rows[1]->frame().height);
        EXPECT_EQ(sentence.x, linked.x);
        EXPECT_EQ(sentence.width, linked.width);
    }
}

} // namespace

namespace {

// Adds nothing to the fixture; it only groups the settings tests under a suite name of their own.
class SettingsWindowsTest : public WorldWindowsTest {};

TEST_F(SettingsWindowsTest, TheStepsWrapAndTheSizeFollowsTheLastWorld) {
    click("open_new_world");
    click("new_world_custom");
    ASSERT_TRUE(WindowLibrary::get("custom_world")->isOpen());
    EXPECT_EQ(Config::customPerlinScale, 6);
    EXPECT_EQ(Config::customWaterLevel, 10);
    EXPECT_EQ(Config::customMapSize, "standard");

    // Two steps down from 6 end on 30, a higher value, so the choice has wrapped round at the
    // lower end.
    click("custom_perlin_scale_less");
    click("custom_perlin_scale_less");
    EXPECT_EQ(Config::customPerlinScale, 30) << "back past the first value";
    for (int step = 0; step < 8; ++step) click("custom_water_level_more");
    EXPECT_EQ(Config::customWaterLevel, 0) << "on past the last value";
    // Three steps from standard reach gigantic, the last size, and a fourth wraps to tiny.
    for (int step = 0; step < 3; ++step) click("custom_map_size_more");
    EXPECT_EQ(Config::customMapSize, "gigantic");
    click("custom_map_size_more");
    EXPECT_EQ(Config::customMapSize, "tiny");
    // The value itself can be clicked as well as the arrows: three clicks lead from tiny to large,
    // a size that shows the warning.
    click("custom_map_size");
    click("custom_map_size");
    click("custom_map_size");
    EXPECT_EQ(Config::customMapSize, "large");
    EXPECT_EQ(gameInterface().canvas.find("custom_map_size_warning")->alpha, 1);

    // A world of another kind: its size is the default, and the stepper goes on from there.
    Interface::hideAllWindows(false);
    world().generateNewMap("islands");
    frames(SLIDE_FRAMES);
    click("open_new_world");
    click("new_world_custom");
    EXPECT_EQ(Config::customMapSize, Config::customMapSizeDefault);
    EXPECT_EQ(gameInterface().canvas.find("custom_map_size_warning")->alpha, 0);
    EXPECT_EQ(Config::customPerlinScale, 30) << "the other steppers keep their choice";
}

TEST_F(SettingsWindowsTest, ASwitchAppliesItsOptionAtOnceAndSavesIt) {
    // The click only flips the option, so the expected off state depends on starting from on.
    ASSERT_TRUE(PlayerConfig::switches.fire);
    click("open_settings");
    click("option_fire");
    EXPECT_FALSE(PlayerConfig::switches.fire);
    EXPECT_FALSE(PlayerConfig::optionEnabled("fire"));
    click("option_bloom");
    // Compared with the option and not with a fixed value, as the test does not rely on how bloom
    // starts out.
    EXPECT_EQ(PostProcessing::bloomEnabled, PlayerConfig::optionEnabled("bloom"));
    EXPECT_FALSE(gameInterface().canvas.find("option_portrait")) << "a computer cannot be turned upright";

    // What was saved is what the next start reads.
    PlayerConfig::data = {};
    PlayerConfig::create();
    EXPECT_FALSE(PlayerConfig::optionEnabled("fire"));
    EXPECT_FALSE(PlayerConfig::switches.fire);
}

} // namespace

namespace {

TEST_F(WorldWindowsTest, TheTwoLittleOnesOnTheStatisticsGiveTheirAchievements) {
    click("open_statistics");
    // Still locked with the window open, which shows that the click unlocks it and not the
    // opening.
    EXPECT_FALSE(Achievements::unlocked("achievementBurger"));
    click("ui_creature_burger");
    EXPECT_TRUE(Achievements::unlocked("achievementBurger"));
    click("ui_creature_human");
    EXPECT_TRUE(Achievements::unlocked("achievementMakeWilhelmScream"));
}

} // namespace
