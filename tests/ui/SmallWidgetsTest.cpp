/*
 * Tests three small interface pieces: the rating question, a handle that resizes a panel, and the
 * pulse of a badge. The last two run on a bare Canvas that the tests step by hand at 60 frames a
 * second, so time and pointer move only as far as each test says.
 */
#include "ui/pieces/SmallWidgets.h"

#include "ui/pieces/ButtonAnimation.h"

#include "persistence/GameStats.h"
#include "persistence/PlayerConfig.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(SmallWidgets, TheRatingIsAskedForAfterFiveLaunchesUntilItIsGiven) {
    PlayerConfig::create();
    // Five launches are not yet enough; the question starts with the sixth.
    GameStats::data.gameLaunches.value = 5;
    EXPECT_FALSE(SmallWidgets::shouldAskForRating());
    GameStats::data.gameLaunches.value = 6;
    EXPECT_TRUE(SmallWidgets::shouldAskForRating());

    SmallWidgets::clickedRateUs();
    EXPECT_FALSE(SmallWidgets::shouldAskForRating());
    // Creating the player's config anew must not bring the question back once it has been
    // answered.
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
        // The first step presses at the starting point and the next two move by half the way each,
        // so the handle sees a drag over several frames. The release gets a frame of its own.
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

TEST(SmallWidgets, ABadgePulsesAfterItsWaitAndWaitsAgainWhenShownAgain) {
    Canvas canvas;
    Widget& badge = canvas.add();
    ButtonAnimation::addPulse(badge);
    const auto seconds = [&](float pSeconds) {
        for (int i = 0; i < static_cast<int>(pSeconds * 60); ++i) canvas.step(1.0f / 60);
    };
    float largest = 0;
    const auto watch = [&](float pSeconds) {
        // Starting from 0 rather than 1 means that a result of 1 was really measured on the badge.
        largest = 0;
        for (int i = 0; i < static_cast<int>(pSeconds * 60); ++i) {
            canvas.step(1.0f / 60);
            largest = std::max(largest, badge.scale.x);
        }
    };
    watch(4.5f);
    EXPECT_EQ(largest, 1) << "still waiting";
    watch(1);
    EXPECT_GT(largest, 1.05f) << "it swells";
    seconds(0.5f);
    EXPECT_FLOAT_EQ(badge.scale.x, 1) << "and settles back";

    // Hidden in its next swell and shown again: it starts over from its wait, at its own size.
    seconds(4.2f);
    badge.setActive(false);
    badge.setActive(true);
    EXPECT_FLOAT_EQ(badge.scale.x, 1);
    // The wait has to run in full again. Had the badge resumed its old pulse, a scale above 1
    // would show up within this time.
    watch(4.5f);
    EXPECT_EQ(largest, 1);
}

} // namespace
