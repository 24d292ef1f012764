#include "render/decor/MapBorder.h"

#include "app/Game.h"
#include "platform/input/Input.h"
#include "ui/GameInterface.h"
#include "ui/powerbar/PowerButton.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <gtest/gtest.h>
#include <set>

namespace {

/// The outer ring of the map, as the dashes count it: along the bottom, up the right side, along the top from the
/// left, and down the left side. Each tile once.
std::vector<Vec2i> ring(int pWidth, int pHeight) {
    std::vector<Vec2i> tiles;
    for (int x = 0; x < pWidth; ++x) tiles.emplace_back(x, 0);
    for (int y = 1; y < pHeight; ++y) tiles.emplace_back(pWidth - 1, y);
    for (int x = 0; x < pWidth - 1; ++x) tiles.emplace_back(x, pHeight - 1);
    for (int y = pHeight - 2; y > 0; --y) tiles.emplace_back(0, y);
    return tiles;
}

struct Border : testing::Test {
    Border() {
        Config::customMapSizeDefault = "tiny";
        game.emplace(Game::Start::InWorld);
        world().setMapSize(4, 4);
        world().finishMakingWorld();
    }

    void frames(int pCount) {
        for (int i = 0; i < pCount; ++i) game->frame();
    }

    /// Which tiles of the ring are dashes, in the ring's order.
    std::vector<bool> pattern() const {
        std::vector<bool> dashes;
        for (Vec2i tile : ring(MapBox::width, MapBox::height)) dashes.push_back(border().isDash(tile));
        return dashes;
    }

    static const MapBorder& border() { return *world().mapBorder; }

    std::optional<Game> game;
};

} // namespace

TEST_F(Border, TheRingIsDashedInThreesAndRunsOnlyWhileAPowerIsInHand) {
    const std::vector<bool> still = pattern();
    ASSERT_EQ(still.size(), 1020u);
    for (size_t i = 0; i < still.size(); ++i) ASSERT_EQ(still[i], i % 4 != 3) << i;
    EXPECT_EQ(border().opacity(), 0);

    gameInterface().powerBar.clickPowerButton(dynamic_cast<PowerButton&>(*gameInterface().canvas.find("tileSand")));
    // A step every third frame: a countdown fires in the frame after it runs out.
    frames(70);
    EXPECT_FLOAT_EQ(border().opacity(), 0.42f);
    // Mirrored one way or both, the ring starts its dashes elsewhere.
    std::set<std::vector<bool>> phases;
    for (int i = 0; i < 4; ++i) {
        phases.insert(pattern());
        frames(9);
    }
    EXPECT_EQ(phases.size(), 4u);

    Input::Inject::key(Key::Escape, true);
    frames(1);
    Input::Inject::releaseAll();
    frames(70);
    EXPECT_EQ(border().opacity(), 0);
    const std::vector<bool> stopped = pattern();
    frames(30);
    EXPECT_EQ(pattern(), stopped);
}
