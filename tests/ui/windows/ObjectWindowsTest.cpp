#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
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
    Config::selectedUnit = citizen;
    Interface::showWindow("creature_window");
    frames(SLIDE_FRAMES);
    click("button_village");
    // Mid-slide of the next window.
    Config::selectedUnit = citizen;
    Interface::showWindow("creature_window");
    frames(3);
    ASSERT_TRUE(ScrollWindow::animationActive());
    const Handle<City> before = Config::selectedCity;
    gameInterface().canvas.find("button_village")->onClick();
    EXPECT_EQ(Config::selectedCity, before);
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
