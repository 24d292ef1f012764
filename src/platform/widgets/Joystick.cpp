/*
 * Follows one finger from the moment it lands on the stick until it lifts, and passes the result
 * to the input. Each update() picks up a finger if none is held, follows it, moves the knob and
 * publishes, in that order, so a new touch counts in the same frame. letGo() returns the stick to
 * rest.
 */
#include "platform/widgets/Joystick.h"

#include "platform/input/Input.h"
#include "platform/widgets/ImageView.h"

#include <algorithm>

namespace {

constexpr float SIZE = 56;
constexpr float KNOB_SIZE = 22;
constexpr Color BASE_COLOR{1, 1, 1, 0.25f};
constexpr Color KNOB_COLOR{1, 1, 1, 0.6f};
/// A touch lifted sooner than this is a tap, wherever it went.
constexpr float TAP_SECONDS = 0.25f;
/// A tap that follows the last one sooner than this continues its series.
constexpr float TAP_SERIES_SECONDS = 0.4f;

const Touch* findTouch(int64_t pFingerId) {
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId == pFingerId) return &touch;
    }
    return nullptr;
}

} // namespace

Joystick::Joystick(std::string pName) : knob(add<ColorView>(KNOB_COLOR)) {
    name = std::move(pName);
    size = {SIZE, SIZE};
    // The thumb on the stick must not reach the map as well.
    blocksPointer = true;
    add<ColorView>(BASE_COLOR).fill();
    knob.size = {KNOB_SIZE, KNOB_SIZE};
    // The base was added after the knob and would otherwise cover it.
    knob.bringToFront();
    onDisable += [this] {
        letGo();
        tapsThisFrame = 0;
        // Forgotten so that the first update after showing it again publishes even a stick at
        // rest.
        published.reset();
        Input::Inject::removeJoystick(name);
    };
}

Joystick::~Joystick() {
    Input::Inject::removeJoystick(name);
}

void Joystick::update(float pElapsed) {
    tapsThisFrame = 0;
    sinceLastTap += pElapsed;
    if (!finger) takeNewFinger();
    if (finger) followFinger(pElapsed);
    // A full push moves the knob (56 - 22) / 2 = 17 units, just to the edge of the base.
    knob.position = axes * ((SIZE - KNOB_SIZE) / 2);
    publish();
}

void Joystick::takeNewFinger() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && screenRect().contains(touch.position)) {
            finger = touch.fingerId;
            heldSeconds = 0;
            return;
        }
    }
}

void Joystick::followFinger(float pElapsed) {
    const Touch* touch = findTouch(*finger);
    if (!touch || touch->isLifted()) {
        if (heldSeconds < TAP_SECONDS) {
            // Counted from lift to lift: taps 0.3 seconds apart give 1, then 2, and one that comes
            // 0.5 seconds later gives 1 again.
            taps = sinceLastTap < TAP_SERIES_SECONDS ? taps + 1 : 1;
            tapsThisFrame = taps;
            sinceLastTap = 0;
        }
        letGo();
        return;
    }
    heldSeconds += pElapsed;
    const Rect rect = screenRect();
    // Half the stick's size is a push of 1. A finger further out keeps its direction, but the
    // length stays at 1.
    const Vec2 push = (touch->position - rect.center()) / (rect.size() / 2.0f);
    const float length = glm::length(push);
    axes = length > 1 ? push / length : push;
}

void Joystick::letGo() {
    finger.reset();
    axes = {};
}

void Joystick::publish() {
    const JoystickState state{.axes = axes, .held = finger.has_value(), .tapCount = tapsThisFrame};
    // The input forgets taps by itself after a frame.
    const bool same = published && published->axes == state.axes && published->held == state.held;
    if (same && state.tapCount == 0) return;
    Input::Inject::joystick(name, state);
    published = state;
}
