/*
 * Runs the whole game with injected input to check who gets a press or a touch: the power in hand,
 * the camera, the inspector or the interface. The fixture starts a small ocean world with a known
 * view, and its helpers play out gestures over several frames. Tests then look at the results:
 * tiles that are no longer deep ocean, a camera that left the middle, creatures that appeared or a
 * unit that was selected. Both `hasDrawn` and `hasPanned` compare with the starting state, so once
 * true they stay so until the world or the view is put back.
 */
#include "app/Game.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "render/camera/MoveCamera.h"
#include "render/layers/PixelFlashEffects.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/powerbar/PowerButton.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Forty pixels above the view's centre, so at ten pixels a tile it points four tiles above the
// middle of the map.
constexpr Vec2 ON_MAP{640, 400};
constexpr Vec2 ON_BAR{640, 8};
// Six tiles at the starting zoom, far enough for a finger's move to count as a pan and not as a
// tap.
constexpr Vec2 ASIDE{60, 0};
constexpr Vec2 MIDDLE{64, 64};

/// The whole game, on an empty ocean at ten pixels a tile.
struct MapControls : testing::Test {
    MapControls() {
        Config::customMapSizeDefault = "tiny";
        game.emplace(Game::Start::InWorld);
        world().setMapSize(2, 2);
        world().finishMakingWorld();
        world().moveCamera->jumpTo(MIDDLE, 36);
        frames(30);
    }

    void frames(int pCount) {
        for (int i = 0; i < pCount; ++i) game->frame();
    }

    void pick(std::string_view pPower) {
        // The cast to a reference throws `std::bad_cast` if the element of that name is not a
        // power button, so a wrong name of that kind fails the test at once.
        gameInterface().powerBar.clickPowerButton(dynamic_cast<PowerButton&>(*gameInterface().canvas.find(pPower)));
        frames(1);
    }
    void pickSand() { pick("tileSand"); }

    void drag(MouseButton pButton, Vec2 pFrom, Vec2 pTo) {
        Input::Inject::mouseMove(pFrom);
        Input::Inject::mouseButton(pButton, true);
        // The button is held at the start for two frames before the pointer moves, so the press is
        // seen at `pFrom` and not at `pTo`.
        frames(2);
        Input::Inject::mouseMove(pTo);
        frames(2);
        Input::Inject::mouseButton(pButton, false);
        frames(2);
    }

    // The finger is down for ten frames in all, about 0.17 s. With equal points this is a tap,
    // short enough not to be claimed by the camera as a long hold.
    void swipe(Vec2 pFrom, Vec2 pTo) {
        Input::Inject::touchDown(1, pFrom);
        frames(5);
        Input::Inject::touchMove(1, pTo);
        frames(5);
        Input::Inject::touchUp(1);
        frames(2);
    }

    static void becomePhone() {
        Config::isMobile = true;
        Config::isComputer = false;
    }

    static bool hasDrawn() {
        // The world starts as nothing but deep ocean, so one tile of another type is proof of
        // drawing.
        return std::any_of(world().tilesList.begin(), world().tilesList.end(),
                           [](const WorldTile& pTile) { return &pTile.Type() != TileTypeShortcut::deep_ocean; });
    }
    static bool hasPanned() { return glm::distance(Camera::main().position, MIDDLE) > 0.01f; }

    std::optional<Game> game;
};

} // namespace

TEST_F(MapControls, WithAPowerTheLeftButtonDrawsAndTheRightOnePans) {
    pickSand();
    drag(MouseButton::Left, ON_MAP, ON_MAP + ASIDE);
    EXPECT_TRUE(hasDrawn());
    EXPECT_FALSE(hasPanned());
    // Once the button is up, the stroke's last point is back at (-1, -1), so a later stroke is not
    // joined to this one.
    EXPECT_EQ(world().lastClick, Vec2i(-1, -1));
    drag(MouseButton::Right, ON_MAP, ON_MAP + ASIDE);
    EXPECT_TRUE(hasPanned());
}

TEST_F(MapControls, TheCursorOutlinesTheBrushOfAPowerThatAsksEvenASpecialOne) {
    const auto flashed = [] {
        return std::count_if(world().tilesList.begin(), world().tilesList.end(),
                             [](const WorldTile& pTile) { return world().flashEffects->contains(pTile); });
    };
    Input::Inject::mouseMove(ON_MAP);
    struct Case {
        std::string_view power;
        long tiles;
    };
    // "circ_5" covers 81 tiles.
    for (const Case& each : {Case{"magnet", 81}, Case{"inspect", 1}, Case{"tileSand", 81}}) {
        pick(each.power);
        // Long enough for the outline of the power before to fade: "inspect" counts 1 only if the
        // 81 tiles lit for "magnet" are gone.
        frames(40);
        EXPECT_EQ(flashed(), each.tiles) << each.power;
    }
}

TEST_F(MapControls, AShortRightClickInspectsUnlessTheLeftButtonIsHeld) {
    Input::Inject::mouseMove(ON_MAP);
    frames(1);
    WorldTile& pointed = *world().getMouseTilePos();
    struct Case {
        int heldFrames;
        bool leftHeld;
        bool inspects;
    };
    // At 60 frames a second, 0.2 s is 12 frames.
    for (const Case& each : {Case{14, false, false}, Case{3, true, false}, Case{3, false, true}}) {
        // Cleared in each round, since a unit selected earlier would pass for a new inspection. A
        // new sheep is put under the pointer for the same reason: there must be something to
        // inspect.
        Config::selectedUnit = {};
        world().createNewUnit("sheep", &pointed);
        if (each.leftHeld) Input::Inject::mouseButton(MouseButton::Left, true);
        Input::Inject::mouseButton(MouseButton::Right, true);
        frames(each.heldFrames);
        // The right button goes up a frame before the left one, so in the second case the left is
        // still held at the moment that decides about inspecting.
        Input::Inject::mouseButton(MouseButton::Right, false);
        frames(1);
        Input::Inject::mouseButton(MouseButton::Left, false);
        frames(1);
        EXPECT_EQ(Config::selectedUnit != nullptr, each.inspects) << each.heldFrames << " " << each.leftHeld;
    }
}

TEST_F(MapControls, TheMapIgnoresTheBarsDragsOpenWindowsAndTheMomentAfter) {
    drag(MouseButton::Left, ON_BAR, ON_MAP);
    Interface::showWindow("brushes");
    frames(30);
    // No check follows the first drag on its own; the one below covers both the drag from the bar
    // and this one beside an open window.
    drag(MouseButton::Right, {20, 400}, {80, 400});
    EXPECT_FALSE(hasPanned());

    Interface::hideAllWindows(false);
    pickSand();
    Input::Inject::mouseMove(ON_MAP);
    Input::Inject::mouseButton(MouseButton::Left, true);
    frames(3);
    EXPECT_FALSE(hasDrawn());
    // The button has stayed down since before the pause ended, so drawing begins without a new
    // press.
    frames(30);
    EXPECT_TRUE(hasDrawn());
}

TEST_F(MapControls, OneFingerDrawsWithAPowerAndPansWithout) {
    becomePhone();
    pickSand();
    swipe(ON_MAP, ON_MAP + ASIDE);
    EXPECT_TRUE(hasDrawn());
    EXPECT_FALSE(hasPanned());

    // Escape puts the power away, so the same swipe now goes to the camera.
    Input::Inject::key(Key::Escape, true);
    frames(1);
    swipe(ON_MAP, ON_MAP + ASIDE);
    EXPECT_TRUE(hasPanned());
}

TEST_F(MapControls, ATapPowerActsOnAFingerLiftedInPlaceAndNotAfterAPan) {
    becomePhone();
    pick("sheep");
    swipe(ON_MAP, ON_MAP + ASIDE);
    EXPECT_TRUE(hasPanned());
    EXPECT_TRUE(world().creaturesList.empty());

    swipe(ON_MAP, ON_MAP);
    EXPECT_EQ(world().creaturesList.size(), 1u);
}

TEST_F(MapControls, ATouchThatBeginsOnTheInterfaceNeverReachesTheMap) {
    becomePhone();
    // Without a power this swipe could only pan; the one after `pickSand` could draw. The two
    // checks at the end cover both.
    swipe(ON_BAR, ON_MAP);
    pickSand();
    swipe(ON_BAR, ON_MAP);
    EXPECT_FALSE(hasDrawn());
    EXPECT_FALSE(hasPanned());
}

TEST_F(MapControls, TwoFingersPinchAndNeverDrawNotEvenTheOneLeftOver) {
    becomePhone();
    pickSand();
    Input::Inject::touchDown(1, ON_MAP);
    frames(2);
    Input::Inject::touchDown(2, ON_MAP + ASIDE);
    frames(2);
    Input::Inject::touchMove(2, ON_MAP + ASIDE * 2.0f);
    frames(5);
    Input::Inject::touchUp(2);
    // The first finger is still on the map with sand in hand. These ten frames would show a stroke
    // if the leftover finger were taken for a new touch.
    frames(10);
    // The gap doubled from 60 to 120 pixels, so the view must have come closer than its starting
    // 36.
    EXPECT_LT(Camera::main().orthographicSize, 36);
    EXPECT_FALSE(hasDrawn());
}
