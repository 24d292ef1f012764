/*
 * Plays the power bar as a player would, with clicks, drags and wheel turns, and checks what can
 * be reached, how far the icons tilt and where the scroll hints stand. The fixture sets the screen
 * size and then starts the interface; the portrait fixture passes an upright size, on which a page
 * of powers no longer fits. Selection, open page and scroll position live on from one click to the
 * next, so the steps inside a test depend on their order.
 */
#include "ui/powerbar/PowerButtonSelector.h"

#include "assets/AssetManager.h"
#include "creatures/Actor.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/widgets/ScrollView.h"
#include "powers/PowerLibrary.h"
#include "support/InterfaceFixture.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <gtest/gtest.h>

namespace {

class PowerBarTest : public InterfaceFixture {
protected:
    // The size goes in ahead of start(), so the interface starts on a screen that already has it.
    explicit PowerBarTest(Vec2i pScreen = {1280, 720}) {
        Screen::setSize(pScreen.x, pScreen.y);
        start();
    }

    Canvas& canvas() { return gameInterface().canvas; }
    PowerButtonSelector& bar() { return gameInterface().powerBar; }
    float tilt(std::string_view pButton) { return canvas().find(pButton)->find("Icon")->rotation; }
    // Stricter than find(): reach() yields a point the pointer can go to, and a button without one
    // counts as not shown.
    bool shown(std::string_view pName) { return canvas().reach(pName).has_value(); }
};

class PortraitPowerBarTest : public PowerBarTest {
protected:
    PortraitPowerBarTest() : PowerBarTest({720, 1280}) {}

    ScrollView& scroll() { return static_cast<ScrollView&>(*canvas().find("powers")); }
    float arrowOffset(std::string_view pArrow) { return canvas().find(pArrow)->position.x; }
};

TEST_F(PowerBarTest, TheMainPageHoldsTheWorldsButtonsAndEveryTabItsOwn) {
    for (const char* name : {"open_saves", "open_new_world", "open_world_laws", "open_settings", "pause", "clock"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("tileSand"));

    const std::pair<const char*, const char*> samples[] = {
        {"tab_drawing", "tileSand"}, {"tab_kingdoms", "humans"},  {"tab_creatures", "sheep"},
        {"tab_nature", "rain"},      {"tab_bombs", "atomicBomb"}, {"tab_other", "greyGoo"},
    };
    for (const auto& [tab, power] : samples) {
        click(tab);
        EXPECT_TRUE(shown(power)) << tab;
        EXPECT_FALSE(shown("open_saves")) << tab;
        EXPECT_TRUE(shown("pause")) << tab;
    }
    click("tab_other");
    EXPECT_TRUE(shown("open_saves")) << "a second click on a tab goes back to the main page";
}

TEST_F(PowerBarTest, TheTiltFollowsTheSelectionAndASecondClickDropsIt) {
    click("tab_drawing");
    // Five frames catch the icon on its way, strictly between 0 and 20 degrees; after SLIDE_FRAMES
    // it must stand at exactly 20.
    click("tileSand", 5);
    const float early = tilt("tileSand");
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 20);
    frames(SLIDE_FRAMES);
    EXPECT_EQ(tilt("tileSand"), 20);

    // Both icons move at once here: the new one has left 0 while the old one is already coming
    // down from 20.
    click("tileSoil", 3);
    EXPECT_EQ(Interface::selectedPower(), AssetManager::powers.get("tileSoil"));
    EXPECT_GT(tilt("tileSoil"), 0);
    EXPECT_LT(tilt("tileSand"), 20);
    frames(SLIDE_FRAMES);
    EXPECT_EQ(tilt("tileSand"), 0);

    click("tileSoil");
    EXPECT_FALSE(Interface::selectedPower());
    EXPECT_EQ(tilt("tileSoil"), 0);
    EXPECT_FALSE(shown("cancel"));
}

TEST_F(PowerBarTest, AWindowPutsTheToolsAwayAndHoldsTheTilt) {
    click("tab_drawing");
    click("tileSand");
    EXPECT_TRUE(shown("cancel"));
    EXPECT_TRUE(shown("brush"));
    EXPECT_FALSE(shown("speed"));

    click("tileSoil", 5);
    Interface::showWindow("brushes");
    // The tilt must still be short of 20 when the window opens; at its end, an unchanged value
    // would not prove that the window holds it.
    const float held = tilt("tileSoil");
    ASSERT_LT(held, 20);
    frames(SLIDE_FRAMES);
    EXPECT_EQ(tilt("tileSoil"), held);
    for (const char* tool : {"cancel", "brush", "tab_main"}) EXPECT_FALSE(shown(tool)) << tool;
    EXPECT_EQ(Interface::selectedPower(), AssetManager::powers.get("tileSoil"));

    Interface::hideAllWindows();
    frames(SLIDE_FRAMES);
    EXPECT_EQ(tilt("tileSoil"), 20);
    EXPECT_TRUE(shown("brush"));

    click("clock");
    EXPECT_TRUE(shown("speed"));
    EXPECT_FALSE(shown("brush"));
}

TEST_F(PowerBarTest, CancelIsTheWayOutOfDirectControl) {
    Actor* sheep = world().createNewUnit("sheep", &world().GetTileSimple(60, 60));
    ASSERT_TRUE(sheep);
    // The handle turns false once the creature is gone, which the raw pointer could not tell after
    // the cancel.
    const Handle<Actor> steered(*sheep);
    click("tab_drawing");
    click("tileSand");
    Config::setControllableCreature(steered);
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(shown("tab_main")) << "the bar steps aside while a creature is steered";

    click("cancel");
    EXPECT_FALSE(steered);
    EXPECT_FALSE(Config::controllableUnit);
    EXPECT_FALSE(Interface::selectedPower());
    EXPECT_TRUE(shown("tab_main"));
    EXPECT_FALSE(shown("cancel"));
}

TEST_F(PortraitPowerBarTest, ThePageScrollsByDragAndWheelAndItsHintsFollow) {
    ASSERT_EQ(scroll().range(), 0) << "the main page fits";
    // Measured while there is nothing to scroll, so the test needs no fixed distance: the right
    // arrow hides at +hidden, the left one at -hidden, and 0 is in sight.
    const float hidden = arrowOffset("moreRight");
    EXPECT_GT(hidden, 0);
    EXPECT_EQ(arrowOffset("moreLeft"), -hidden) << "with nothing out of sight, neither hint shows";

    click("tab_creatures", 2 * SLIDE_FRAMES);
    ASSERT_GT(scroll().range(), 0) << "a narrow screen does not hold a whole page";
    EXPECT_EQ(arrowOffset("moreRight"), 0) << "at the left end, the way on to the rest shows";
    EXPECT_EQ(arrowOffset("moreLeft"), -hidden);

    const Vec2 start = *canvas().reach("sheep");
    Input::Inject::mouseMove(start);
    Input::Inject::mouseButton(MouseButton::Left, true);
    // Ten steps of 12 take the pointer 120 to the left, with a frame after each so that the view
    // sees a drag and not one jump.
    for (int step = 1; step <= 10; ++step) {
        Input::Inject::mouseMove(start - Vec2{12.0f * step, 0});
        frames(1);
    }
    Input::Inject::mouseButton(MouseButton::Left, false);
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(Interface::selectedPower()) << "a drag is not a click";
    const float dragged = scroll().progress();
    // Strictly between the two ends, the only place where both arrows must show.
    EXPECT_GT(dragged, 0.1f);
    EXPECT_LT(dragged, 0.98f);
    EXPECT_EQ(arrowOffset("moreLeft"), 0);
    EXPECT_EQ(arrowOffset("moreRight"), 0);

    Input::Inject::mouseMove(start);
    // Notches left over at the far end must not push the progress past exactly 1.
    for (int notch = 0; notch < 40; ++notch) {
        Input::Inject::wheel(-1);
        frames(2);
    }
    frames(2 * SLIDE_FRAMES);
    EXPECT_EQ(scroll().progress(), 1) << "the wheel carries it to the far end";
    EXPECT_EQ(arrowOffset("moreRight"), hidden);
    EXPECT_EQ(arrowOffset("moreLeft"), 0);
}

} // namespace
