#include "ui/pieces/SmallWidgets.h"

#include "persistence/GameStats.h"
#include "persistence/PlayerConfig.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(SmallWidgets, TheRatingIsAskedForAfterFiveLaunchesUntilItIsGiven) {
    PlayerConfig::create();
    GameStats::data.gameLaunches.value = 5;
    EXPECT_FALSE(SmallWidgets::shouldAskForRating());
    GameStats::data.gameLaunches.value = 6;
    EXPECT_TRUE(SmallWidgets::shouldAskForRating());

    SmallWidgets::clickedRateUs();
    EXPECT_FALSE(SmallWidgets::shouldAskForRating());
    PlayerConfig::create();
    EXPECT_FALSE(SmallWidgets::shouldAskForRating());
}

TEST(SmallWidgets, AStretchHandleResizesItsPanelByThePointersTravel) {
    Canvas canvas;
    Widget& panel = canvas.add();
    panel.size = {40, 40};
    Widget& handle = panel.add();
    handle.name = "handle";
    handle.size = {10, 10};
    SmallWidgets::addStretchHandle(handle, panel);
    canvas.layOut();

    const auto dragBy = [&](Vec2 pUnits) {
        const Vec2 start = *canvas.reach("handle");
        const Vec2 pixels = pUnits * canvas.pixelsPerUnit();
        for (const float share : {0.0f, 0.5f, 1.0f}) {
            Input::beginFrame();
            Input::Inject::mouseMove(start + pixels * share);
            if (share == 0) Input::Inject::mouseButton(MouseButton::Left, true);
            canvas.step(1.0f / 60);
            canvas.layOut();
        }
        Input::beginFrame();
        Input::Inject::mouseButton(MouseButton::Left, false);
        canvas.step(1.0f / 60);
        canvas.layOut();
    };
    // Left narrows it and down makes it higher, by the pointer's travel.
    dragBy({-30, -20});
    EXPECT_EQ(panel.frame().size(), Vec2(10, 60));
    // A size of 0 would mean "as large as the contents", so it stops at one unit.
    dragBy({-30, 0});
    EXPECT_EQ(panel.frame().size(), Vec2(1, 60));
}

} // namespace
