/*
 * Plays the developer tools through a running game: widgets are clicked by name, frames are let
 * pass, and then the state of the game or the text on a panel is checked. Panels are reached in
 * two ways. Those opened through the interface live on the HUD and write themselves as frames
 * pass, while a DebugTool made inside a test is filled at once by DebugPages::build. Either way
 * the text is two columns, labels and values, in which line n of one belongs to line n of the
 * other. Configuration, game time and the injected pointer are global, so a test sets what it
 * needs before running frames.
 */
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "devtools/ui/DebugTool.h"
#include "devtools/ui/DeveloperTools.h"
#include "persistence/GameStats.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "support/InterfaceFixture.h"
#include "ui/GameInterface.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/regions/MapRegion.h"
#include "world/tiles/TileType.h"
#include "world/tiles/ZoneCalculator.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class DebugWindowTest : public InterfaceFixture {
protected:
    void SetUp() override { start(); }

    /// Clicks a frame apart, as quickly as a player can, then lets what they started run its course.
    void clickTimes(std::string_view pName, int pTimes) {
        for (int i = 0; i < pTimes; ++i) click(pName, 1);
        frames(SLIDE_FRAMES);
    }

    // The wait lets the window finish sliding in before a test clicks on anything inside it.
    void openDebugWindow() {
        WindowLibrary::get("debug")->clickShow();
        frames(SLIDE_FRAMES);
    }

    // Gathers the active panels in the order the HUD holds them, so a panel opened later is
    // expected at a higher index. The pointers are borrowed from the HUD: after a panel is closed
    // and a frame has run, call this again instead of using an old list.
    std::vector<DebugTool*> panels() {
        std::vector<DebugTool*> found;
        for (const auto& child : gameInterface().hud.children()) {
            if (auto* tool = dynamic_cast<DebugTool*>(child.get()); tool && tool->isActive()) found.push_back(tool);
        }
        return found;
    }

    // A name that is not found counts as not shown, so a false result does not prove that the
    // widget exists.
    bool isShown(std::string_view pName) {
        Widget* widget = gameInterface().canvas.find(pName);
        return widget && widget->isActiveInTree();
    }
};

} // namespace

TEST_F(DebugWindowTest, TheEleventhClickOnTheSettingsTitleShowsTheDebugButtonAndEachLaterOneTogglesIt) {
    WindowLibrary::get("settings")->clickShow();
    frames(SLIDE_FRAMES);
    // Ten clicks stop one short of the threshold; the eleventh shows the button and the twelfth
    // hides it.
    clickTimes("DebugButtonCaller", 10);
    EXPECT_FALSE(DeveloperTools::isDebugButtonShown());
    click("DebugButtonCaller");
    EXPECT_TRUE(DeveloperTools::isDebugButtonShown());
    click("DebugButtonCaller");
    EXPECT_FALSE(DeveloperTools::isDebugButtonShown());

    // Shown again, the counter starts from nothing.
    click("close");
    WindowLibrary::get("settings")->clickShow();
    frames(SLIDE_FRAMES);
    clickTimes("DebugButtonCaller", 10);
    EXPECT_FALSE(DeveloperTools::isDebugButtonShown());
    click("DebugButtonCaller");
    click("close");
    const Widget* summary = gameInterface().canvas.find("world_summary");
    ASSERT_TRUE(summary);
    // The button needs a place clear of the world summary, because the next step clicks it on the
    // same canvas.
    EXPECT_FALSE(gameInterface().canvas.find("debug_window")->screenRect().overlaps(summary->screenRect()));
    click("debug_window");
    EXPECT_TRUE(WindowLibrary::get("debug")->isOpen());
}

TEST_F(DebugWindowTest, EachNewPanelOpensOnGameInfoFurtherRight) {
    openDebugWindow();
    clickTimes("NewDebugWindow", 3);
    const std::vector<DebugTool*> opened = panels();
    ASSERT_EQ(opened.size(), 3u);
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i]->page(), "Game Info");
        // Each panel is 90 further right than the one before: x is 80, 170 and 260, with y staying
        // at -10.
        EXPECT_EQ(opened[i]->position, Vec2(80 + 90 * static_cast<float>(i), -10));
    }
}

TEST_F(DebugWindowTest, ASwitchButtonFlipsItsSwitchAndTheTabsShowOnePageAtATime) {
    openDebugWindow();
    // The switch is seen through its effect: on gives a time scale of 40, off gives 1 again.
    click("SonicSpeed");
    EXPECT_EQ(Config::timeScale, 40);
    click("SonicSpeed");
    EXPECT_EQ(Config::timeScale, 1);

    click("FrameRateMonitor");
    EXPECT_TRUE(isShown("FrameRateMonitor"));
    // The option is turned off behind the button's back, and no frame runs before the check, so
    // the monitor must count as hidden as soon as setOption returns.
    DebugConfig::setOption(DebugOption::FrameRateMonitor, false);
    EXPECT_FALSE(isShown("FrameRateMonitor"));

    click("TabsLogs");
    EXPECT_TRUE(isShown("page_logs"));
    // Logged while the page is already open. A text taken only at the first showing would lack
    // this line after the tab is clicked again.
    Log::info("a line after the page was first shown");
    click("TabsLogs");
    // The cast is unchecked: the first child of the page has to be the Label that holds the log.
    const auto& logText = static_cast<Label&>(*gameInterface().canvas.find("page_logs")->children().front());
    EXPECT_NE(logText.text().find("a line after the page was first shown"), std::string::npos);

    click("TabUnits");
    EXPECT_FALSE(isShown("page_logs"));
    EXPECT_TRUE(isShown("page_jobs"));
    EXPECT_FALSE(isShown("page_toolbar"));
    click("JobFarmer");
    EXPECT_TRUE(DebugConfig::isOn(DebugOption::JobFarmer));
}

TEST_F(DebugWindowTest, APanelWritesFromItsSecondFrameAndItsCopyHasTheSamePages) {
    DebugTool& tool = DeveloperTools::createTool("Kingdoms");
    frames(1);
    EXPECT_EQ(tool.textCount, 0) << "the first frame only finds the world";
    frames(1);
    EXPECT_EQ(tool.labels().substr(0, 10), "#kingdoms:");

    // The copy gets two frames because a panel writes nothing in its first.
    tool.clickDuplicate();
    frames(2);
    const std::vector<DebugTool*> opened = panels();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1]->page(), "Kingdoms");
    EXPECT_EQ(opened[1]->selector().optionTexts().size(), 22u);
    EXPECT_EQ(opened[1]->labels(), tool.labels());

    // From the next frame on, the copy's pointer in the old list must not be used, which is why
    // the panels are gathered afresh.
    opened[1]->clickClose();
    frames(1);
    EXPECT_EQ(panels().size(), 1u);
}

TEST_F(DebugWindowTest, CitiesShowsTheSevenMostPopulousThenMore) {
    const Race& humans = *AssetManager::raceLibrary.get("human");
    // Saved data lets a city stand anywhere, ground or not.
    CityData data;
    data.race = humans.id;
    // Eight cities are one more than the page lists. They take zones 0, 30, 60 and so on up to
    // 210, so the map must have at least 211 zones.
    for (int i = 0; i < 8; ++i) world().buildNewCity(*world().zoneCalculator->zones[i * 30], &data, humans);
    ASSERT_EQ(world().citiesList.size(), 8u);
    // The city at the back of the list is made the largest, so it can only reach the front if
    // building the page reorders the world's own list.
    world().citiesList.back()->data.popPonts = 100;
    const City* mostPopulous = world().citiesList.back().get();

    DebugTool tool("Cities");
    ASSERT_TRUE(DebugPages::build(tool, "Cities"));
    EXPECT_EQ(world().citiesList.front().get(), mostPopulous) << "sorted in place, most populous first";
    // Seven cities of five lines each and the closing "more..." line make 36.
    EXPECT_EQ(tool.textCount, 7 * 5 + 1);
    EXPECT_TRUE(tool.labels().ends_with("\nmore...\n"));
    EXPECT_TRUE(tool.values().ends_with("\n...\n"));

    DebugTool unknown("Cities");
    // An unknown page still returns true, so that result alone does not mean that any text was
    // added. The page comes from the name passed to build, not from the one given to the
    // constructor.
    EXPECT_TRUE(DebugPages::build(unknown, "No Such Page"));
    EXPECT_EQ(unknown.textCount, 0);
}

TEST_F(DebugWindowTest, PagesOfWhatLiesUnderThePointerAreEmptyOffTheMapAndRegionKeepsItsLastText) {
    // This puts the pointer outside the map, and the frame after it lets the game take the new
    // position in.
    Input::Inject::mouseMove({-50, -50});
    frames(1);
    for (const std::string_view page : DebugTool::PAGES) {
        DebugTool tool(page);
        const bool written = DebugPages::build(tool, page);
        // These two return false when there is nothing under the pointer, which tells the caller
        // that no new text was made. The other pages return true, even where the text is empty, as
        // with the tile page below.
        if (page == "Region" || page == "Island Info") {
            EXPECT_FALSE(written) << page;
        } else {
            EXPECT_TRUE(written) << page;
        }
    }
    DebugTool tile("Tile Info");
    DebugPages::build(tile, "Tile Info");
    EXPECT_EQ(tile.textCount, 0);
}

TEST_F(DebugWindowTest, TheTilePagesDescribeWhatIsUnderThePointer) {
    const WorldTile& tile = world().GetTileSimple(40, 50);
    // Half a tile is added to aim at the middle of tile (40, 50), so that a small rounding error
    // cannot pick a neighbour.
    Input::Inject::mouseMove(Camera::main().worldToScreen(Vec2{40.5f, 50.5f}));
    frames(1);
    // The pages below describe the tile under the pointer, so the test stops here if that is
    // another one.
    ASSERT_EQ(world().getMouseTilePos(), &tile);

    DebugTool tool("Tile Info");
    DebugPages::build(tool, "Tile Info");
    EXPECT_TRUE(tool.labels().starts_with("x\ny\nid\ntype\n"));
    EXPECT_TRUE(tool.values().starts_with(fmt::format("40\n50\n{}\n{}\n", tile.data.tile_id, tile.Type().name)));

    DebugTool region("Region");
    ASSERT_TRUE(DebugPages::build(region, "Region"));
    EXPECT_NE(region.values().find(tile.region->id()), std::string::npos);
}

TEST_F(DebugWindowTest, TheBuildingPageFollowsItsSpringUpAndGameInfoCountsTheLastRecalculation) {
    WorldTile& tile = world().GetTileSimple(40, 50);
    Input::Inject::mouseMove(Camera::main().worldToScreen(Vec2{40.5f, 50.5f}));
    world().addBuilding(*BuildingLibrary::get("tree"), tile);
    Building& building = *tile.building;
    // Growth starts from zero, and just one frame follows, so the page is read while the scale is
    // still below 1.
    building.setScaleTween(0);
    frames(1);

    // Walks both columns in step and returns the value beside the first label that matches. A
    // missing label gives "(absent)", on which std::stof and std::stoi throw, so a renamed label
    // ends the test with an exception.
    const auto valueOf = [](const DebugTool& pTool, std::string_view pLabel) {
        std::istringstream labels(pTool.labels());
        std::istringstream values(pTool.values());
        std::string label;
        std::string value;
        while (std::getline(labels, label) && std::getline(values, value)) {
            if (label == pLabel) return value;
        }
        return std::string("(absent)");
    };
    DebugTool growing("Building Info");
    DebugPages::build(growing, "Building Info");
    EXPECT_EQ(valueOf(growing, "tween_active:"), "True");
    EXPECT_EQ(valueOf(growing, "state:"), "Normal");
    EXPECT_LT(std::stof(valueOf(growing, "scaleVal:")), 1.0f);

    frames(SLIDE_FRAMES * 2);
    DebugTool grown("Building Info");
    DebugPages::build(grown, "Building Info");
    EXPECT_EQ(valueOf(grown, "tween_active:"), "False");
    EXPECT_EQ(valueOf(grown, "scaleVal:"), "1");

    // Water where the tree stood sends its chunk for recalculation.
    building.startRemove(false);
    // Changes the four tiles from x = 40 to x = 43 in row 50, starting with the one the tree stood
    // on.
    for (int x = 0; x < 4; ++x) {
        world().terraformTile2(world().GetTileSimple(40 + x, 50), *TileType::get("deep_ocean"),
                               *TerraformPreset::nothing);
    }
    frames(SLIDE_FRAMES * 4);
    DebugTool info("Game Info");
    DebugPages::build(info, "Game Info");
    EXPECT_GT(std::stoi(valueOf(info, "- dirty last:")), 0);
    EXPECT_EQ(valueOf(info, "rightClickTimer:"), "0");
}

TEST_F(DebugWindowTest, UnitInfoShowsWhenTheCreatureLastSteppedItsTaskLookedForEnemiesAndFought) {
    WorldTile& tile = world().GetTileSimple(40, 50);
    // The ground is made grass first, so that the wolf has land to stand on.
    world().terraformTile2(tile, *TileType::get("grass"), *TerraformPreset::flash);
    const Handle<Actor> wolf = world().createNewUnit("wolf", &tile);
    ASSERT_TRUE(wolf);
    constexpr double PLAYED = 5000;
    // The clock is moved far ahead before the frames run. A timer that reads 5000 or more must
    // then have been stamped during them, not when the wolf was created.
    GameStats::data.gameTime = PLAYED;
    frames(60);
    // Builds a fresh page on every call, so it reads the creature as it is now. A missing label
    // gives -1, which is below any expected time and fails the comparison.
    const auto valueOf = [&](std::string_view pLabel) {
        DebugTool tool("Unit Info");
        DebugPages::build(tool, "Unit Info");
        std::istringstream labels(tool.labels()), values(tool.values());
        for (std::string label, value; std::getline(labels, label) && std::getline(values, value);) {
            if (label == pLabel) return std::stod(value);
        }
        return -1.0;
    };

    // The wolf may have walked during the sixty frames, so the pointer goes to the tile it is on
    // now.
    Input::Inject::mouseMove(Camera::main().worldToScreen(Vec2(wolf->currentTile->pos()) + Vec2(0.5f)));
    frames(1);
    EXPECT_GE(valueOf("timer_checkedTasks:"), PLAYED);
    EXPECT_GE(valueOf("timer_checkedTargets:"), PLAYED);

    const Handle<Actor> prey = world().createNewUnit("sheep", wolf->currentTile);
    ASSERT_TRUE(prey);
    // A second jump, to 10000, tells a stamp made with the sheep present from the earlier ones.
    GameStats::data.gameTime = 2 * PLAYED;
    // Its decision comes when its last action is over; the sheep may bolt meanwhile, so it is pointed out again.
    for (int i = 0; i < 600 && wolf->timer_checkedUpdateBehaviour < 2 * PLAYED && prey; ++i) {
        // The target is set again only when the wolf has dropped it. The loop has just checked
        // that the sheep's handle still holds, so the raw pointer is good for this frame.
        if (!wolf->core.attackTarget) wolf->core.attackTarget = prey.get();
        frames(1);
    }
    EXPECT_GE(wolf->timer_checkedUpdateBehaviour, 2 * PLAYED);
}
