#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "platform/widgets/InputField.h"
#include "support/InterfaceFixture.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/Tooltip.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

#include <gtest/gtest.h>

namespace {

class ObjectWindowsTest : public InterfaceFixture {
protected:
    void SetUp() override { start(); }

    static std::string shownName(std::string_view pScreenId) {
        return dynamic_cast<InputField&>(*WindowLibrary::get(pScreenId)->find("name")).text();
    }
};

TEST_F(ObjectWindowsTest, BackFromTheLeaderShowsTheFirstCreatureWithBothNamesKept) {
    const auto [city, citizen, leader] = foundVillage();
    Config::selectedUnit = citizen;
    Interface::showWindow("creature_window");
    frames(SLIDE_FRAMES);
    EXPECT_EQ(shownName("creature_window"), "Alda");

    click("button_village");
    ASSERT_TRUE(WindowLibrary::get("village")->isOpen());
    EXPECT_EQ(shownName("village"), "Oakham");
    click("button_leader");
    ASSERT_TRUE(WindowLibrary::get("creature_window")->isOpen());
    EXPECT_EQ(shownName("creature_window"), "Bors");

    click("back");
    ASSERT_TRUE(WindowLibrary::get("village")->isOpen());
    click("back");
    ASSERT_TRUE(WindowLibrary::get("creature_window")->isOpen());
    EXPECT_EQ(shownName("creature_window"), "Alda");
    EXPECT_EQ(citizen->data.firstName, "Alda");
    EXPECT_EQ(leader->data.firstName, "Bors");
    EXPECT_EQ(city->data.cityName, "Oakham");
}

TEST_F(ObjectWindowsTest, ALinkPressedDuringASlideChangesNothing) {
    const auto [city, citizen, leader] = foundVillage();
    struct Link {
        const char* window;
        const char* button;
    };
    for (const Link link : {Link{"creature_window", "button_village"}, Link{"kingdom", "city"}}) {
        Config::selectedUnit = citizen;
        Config::selectedKingdom = *city->kingdom;
        Interface::showWindow(link.window);
        frames(SLIDE_FRAMES);
        Widget* button = WindowLibrary::get(link.window)->find(link.button);
        ASSERT_TRUE(button) << link.button;
        // Mid-slide of another window.
        Interface::showWindow("world_info");
        frames(3);
        ASSERT_TRUE(ScrollWindow::animationActive());
        Config::selectedCity = {};
        button->onClick();
        EXPECT_FALSE(Config::selectedCity) << link.button;
        frames(SLIDE_FRAMES);
        EXPECT_FALSE(WindowLibrary::get("village")->isOpen()) << link.button;
        Interface::hideAllWindows(false);
        frames(SLIDE_FRAMES);
    }
}

TEST_F(ObjectWindowsTest, TypingRenamesOnlyTheCreatureTheWindowWasFilledFrom) {
    const auto [city, citizen, leader] = foundVillage();
    Config::selectedUnit = citizen;
    Interface::showWindow("creature_window");
    frames(SLIDE_FRAMES);
    auto& field = dynamic_cast<InputField&>(*WindowLibrary::get("creature_window")->find("name"));
    field.focus();
    field.setText("Alda the Bold");
    frames(1);
    EXPECT_EQ(citizen->data.firstName, "Alda the Bold");
    // Someone else is selected by the time the window lets go.
    Config::selectedUnit = leader;
    Interface::hideAllWindows();
    frames(SLIDE_FRAMES);
    EXPECT_EQ(leader->data.firstName, "Bors");
    EXPECT_EQ(citizen->data.firstName, "Alda the Bold");
}

} // namespace
