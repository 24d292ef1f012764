/*
 * Feeds made-up device events in through Inject and checks what the game sees frame by frame.
 * Events wait until beginFrame(), which turns them into presses, holds, releases and touch phases
 * for that one frame. The input state is global, so each check depends on the frames begun before
 * it.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

using namespace Input;

namespace {

/// Begins a frame, and spells out the button's state in it.
template <class Button>
std::string nextFrame(Button pButton) {
    beginFrame();
    // The marks join in a fixed order: a press that is still held reads "v_", and a whole click
    // within one frame reads "v_^".
    return fmt::format("{}{}{}", wasPressed(pButton) ? "v" : "", isHeld(pButton) ? "_" : "",
                       wasReleased(pButton) ? "^" : "");
}

} // namespace

TEST(Input, EdgesLastOneFrameAndRepeatsAreNotPresses) {
    Inject::key(Key::W, true);
    Inject::text("w");
    Inject::wheel(1);
    // The event is already in, but no frame has begun since.
    EXPECT_FALSE(isHeld(Key::W));
    EXPECT_EQ(nextFrame(Key::W), "v_");
    EXPECT_TRUE(typedText() == "w" && wheel() == 1);
    EXPECT_EQ(nextFrame(Key::W), "_");
    EXPECT_TRUE(typedText().empty() && wheel() == 0 && !wasTyped(Key::W));
    // A second key-down without a release is a keyboard repeat: it counts as typing, not as a
    // press.
    Inject::key(Key::W, true);
    EXPECT_EQ(nextFrame(Key::W), "_");
    EXPECT_TRUE(wasTyped(Key::W));
    Inject::releaseAll();
    EXPECT_EQ(nextFrame(Key::W), "^");
    EXPECT_EQ(nextFrame(Key::W), "");
}

TEST(Input, NoClickIsLostInASlowFrame) {
    // Two clicks arrive before one frame. Each gets a frame of its own, since merging them would
    // lose the second.
    for (const bool down : {true, false, true, false}) Inject::mouseButton(MouseButton::Left, down);
    EXPECT_EQ(nextFrame(MouseButton::Left), "v_^");
    EXPECT_EQ(nextFrame(MouseButton::Left), "v_^");
    EXPECT_EQ(nextFrame(MouseButton::Left), "");

    Inject::touchDown(1, {5, 5});
    Inject::touchUp(1);
    // A tap within one frame is spread over two, so that both its beginning and its end are seen.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        beginFrame();
        ASSERT_EQ(touchCount(), 1);
        EXPECT_EQ(touches()[0].phase, phase);
    }
}

TEST(Input, OnlyTheFirstFingerActsAsTheMouse) {
    Inject::touchDown(7, {10, 10});
    Inject::touchDown(3, {90, 90});
    EXPECT_EQ(nextFrame(MouseButton::Left), "v_");
    EXPECT_EQ(mousePosition(), Vec2(10, 10));

    // Both moves fall in one frame and add up: from (90, 90) to (70, 95) is (-20, 5).
    Inject::touchMove(3, {80, 90});
    Inject::touchMove(3, {70, 95});
    EXPECT_EQ(nextFrame(MouseButton::Left), "_");
    EXPECT_EQ(mousePosition(), Vec2(10, 10));
    EXPECT_EQ(touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(touches()[1].deltaPosition, Vec2(-20, 5));

    // The move counts although the finger lifts in the same frame, so the release happens at (12,
    // 10).
    Inject::touchMove(7, {12, 10});
    Inject::touchUp(7);
    EXPECT_EQ(nextFrame(MouseButton::Left), "^");
    EXPECT_EQ(mousePosition(), Vec2(12, 10));

    Inject::releaseAll();
    // Finger 3 is still down after finger 7 has lifted, but it does not take over as the mouse.
    EXPECT_EQ(nextFrame(MouseButton::Left), "");
    ASSERT_EQ(touchCount(), 1);
    EXPECT_EQ(touches()[0].phase, TouchPhase::Canceled);
}

TEST(Input, AJoystickStaysHeldButItsTapLastsOneFrame) {
    Inject::joystick("JoyRight", {.axes = {1, 0}, .held = true, .tapCount = 1});
    beginFrame();
    EXPECT_EQ(joystick("JoyRight").tapCount, 1);
    beginFrame();
    EXPECT_EQ(joystick("JoyRight").tapCount, 0);
    EXPECT_TRUE(joystick("JoyRight").held);
    EXPECT_FALSE(joystick("JoyLeft").held);
}
