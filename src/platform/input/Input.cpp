/*
 * Queues what is injected and applies it to one shared snapshot, `now`, when a frame begins; the
 * query functions just read that snapshot. Each queued event is a function that changes the
 * snapshot, or returns false if its change would hide something that this frame still has to show.
 * It then stays at the front and is tried again in the next frame, so the order of events is kept.
 * Events therefore have to bear being run more than once.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// `down` lasts from frame to frame, while the other three are cleared at each new one. A repeated
// press of a button that is already down sets `typed` but not `pressed`.
struct ButtonState {
    bool down = false;
    bool pressed = false;
    bool released = false;
    bool typed = false;

    /// A click that came and went between two frames is still held for one.
    bool isHeld() const { return down || pressed; }

    /// False for a press that follows a release in the same frame: readers would take the two in the wrong order.
    bool set(bool pDown) {
        if (pDown && released) return false;
        pressed |= pDown && !down;
        released |= !pDown && down;
        typed |= pDown;
        down = pDown;
        return true;
    }
};

struct Snapshot {
    std::array<ButtonState, static_cast<size_t>(MouseButton::Count)> buttons;
    std::array<ButtonState, static_cast<size_t>(Key::Count)> keys;
    Vec2 mousePosition{};
    float wheel = 0;
    bool mousePresent = true;
    std::string typedText;
    std::vector<Touch> touches;
    /// The finger that acts as the mouse.
    std::optional<int64_t> leadingFinger;
    // `std::less<>` lets `find` take a `string_view` without building a string.
    std::map<std::string, JoystickState, std::less<>> joysticks;
};

/// Changes the snapshot, or returns false to wait for the next frame, along with every event behind it.
using Event = std::function<bool()>;

Snapshot now;
std::deque<Event> events;

ButtonState& stateOf(MouseButton pButton) {
    return now.buttons[static_cast<size_t>(pButton)];
}

ButtonState& stateOf(Key pKey) {
    return now.keys[static_cast<size_t>(pKey)];
}

Touch* findTouch(int64_t pFingerId) {
    for (Touch& touch : now.touches) {
        if (touch.fingerId == pFingerId) return &touch;
    }
    return nullptr;
}

// Has to run before the queue: it clears the releases, lifted touches and `Began` phases that made
// events wait. The event at the front can therefore go through, and the queue cannot get stuck.
void forgetLastFrame() {
    for (ButtonState& button : now.buttons) button = {.down = button.down};
    for (ButtonState& key : now.keys) key = {.down = key.down};
    now.wheel = 0;
    now.typedText.clear();
    std::erase_if(now.touches, [](const Touch& pTouch) { return pTouch.isLifted(); });
    for (Touch& touch : now.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (auto& [name, joystick] : now.joysticks) joystick.tapCount = 0;
}

// A finger that is already down is ignored, but one lifted in this frame has to wait until its old
// touch is gone. Only a finger that lands when no other is down leads: if the leader lifts while a
// second finger stays, the second does not take over. The button is tried before anything is
// changed, so a refused touch leaves no trace.
bool beginTouch(int64_t pFingerId, Vec2 pPosition) {
    if (const Touch* same = findTouch(pFingerId)) return !same->isLifted();
    const bool isFirst = std::all_of(now.touches.begin(), now.touches.end(), std::mem_fn(&Touch::isLifted));
    if (isFirst) {
        if (!stateOf(MouseButton::Left).set(true)) return false;
        now.leadingFinger = pFingerId;
        now.mousePosition = pPosition;
    }
    now.mousePresent = false;
    now.touches.push_back({.fingerId = pFingerId, .position = pPosition});
    return true;
}

void moveTouch(Touch& pTouch, Vec2 pPosition) {
    if (pTouch.isLifted() || pPosition == pTouch.position) return;
    // Several moves in a frame add up: from x 10 to 12 and then to 15 gives 5. A touch that has
    // just begun stays `Began` even if it moves.
    pTouch.deltaPosition += pPosition - pTouch.position;
    pTouch.position = pPosition;
    if (pTouch.phase == TouchPhase::Stationary) pTouch.phase = TouchPhase::Moved;
    if (now.leadingFinger == pTouch.fingerId) now.mousePosition = pPosition;
}

bool liftTouch(Touch& pTouch, TouchPhase pPhase) {
    // A touch has a single phase, so a quick tap has to show as `Began` for a frame before it can
    // show as lifted.
    if (pTouch.phase == TouchPhase::Began) return false;
    pTouch.phase = pPhase;
    if (now.leadingFinger == pTouch.fingerId) {
        stateOf(MouseButton::Left).set(false);
        now.leadingFinger.reset();
    }
    return true;
}

/// For the events that never have to wait.
template <class Change>
void post(Change pChange) {
    events.emplace_back([pChange] {
        pChange();
        return true;
    });
}

} // namespace

namespace Input {

bool isHeld(MouseButton pButton) {
    return stateOf(pButton).isHeld();
}

bool wasPressed(MouseButton pButton) {
    return stateOf(pButton).pressed;
}

bool wasReleased(MouseButton pButton) {
    return stateOf(pButton).released;
}

Vec2 mousePosition() {
    return now.mousePosition;
}

float wheel() {
    return now.wheel;
}

bool mousePresent() {
    return now.mousePresent;
}

bool isHeld(Key pKey) {
    return stateOf(pKey).isHeld();
}

bool wasPressed(Key pKey) {
    return stateOf(pKey).pressed;
}

bool wasReleased(Key pKey) {
    return stateOf(pKey).released;
}

bool wasTyped(Key pKey) {
    return stateOf(pKey).typed;
}

const std::string& typedText() {
    return now.typedText;
}

// The span looks into the snapshot itself, so it must not be kept past the next `beginFrame`.
std::span<const Touch> touches() {
    return now.touches;
}

JoystickState joystick(std::string_view pName) {
    const auto found = now.joysticks.find(pName);
    return found == now.joysticks.end() ? JoystickState{} : found->second;
}

int joystickCount() {
    return countOf(now.joysticks);
}

void beginFrame() {
    forgetLastFrame();
    while (!events.empty() && events.front()()) events.pop_front();
}

void Inject::mouseMove(Vec2 pPosition) {
    post([=] {
        now.mousePosition = pPosition;
        now.mousePresent = true;
    });
}

void Inject::mouseButton(MouseButton pButton, bool pDown) {
    events.emplace_back([=] {
        now.mousePresent = true;
        return stateOf(pButton).set(pDown);
    });
}

void Inject::wheel(float pNotches) {
    post([=] { now.wheel += pNotches; });
}

void Inject::key(Key pKey, bool pDown) {
    events.emplace_back([=] { return stateOf(pKey).set(pDown); });
}

void Inject::text(std::string_view pText) {
    // The text is copied because the event runs later, when the caller's characters may be gone.
    post([text = std::string(pText)] { now.typedText += text; });
}

void Inject::touchDown(int64_t pFingerId, Vec2 pPosition) {
    events.emplace_back([=] { return beginTouch(pFingerId, pPosition); });
}

void Inject::touchMove(int64_t pFingerId, Vec2 pPosition) {
    post([=] {
        // The finger is looked up when the event runs, not when it is posted, since its touch may
        // itself still be waiting in the queue.
        if (Touch* touch = findTouch(pFingerId)) moveTouch(*touch, pPosition);
    });
}

void Inject::touchUp(int64_t pFingerId) {
    events.emplace_back([=] {
        Touch* touch = findTouch(pFingerId);
        // The lift of an unknown finger counts as done; returning false would hold up the events
        // behind it.
        return !touch || liftTouch(*touch, TouchPhase::Ended);
    });
}

void Inject::joystick(std::string_view pName, JoystickState pState) {
    post([name = std::string(pName), pState] { now.joysticks[name] = pState; });
}

void Inject::removeJoystick(std::string_view pName) {
    post([name = std::string(pName)] { now.joysticks.erase(name); });
}

void Inject::releaseAll() {
    events.emplace_back([] {
        // If one touch has only just begun, the event stops here and runs again in the next frame.
        // Touches it has already cancelled are gone by then, and the buttons and keys are released
        // once no touch is left down.
        for (Touch& touch : now.touches) {
            if (!touch.isLifted() && !liftTouch(touch, TouchPhase::Canceled)) return false;
        }
        for (ButtonState& button : now.buttons) button.set(false);
        for (ButtonState& key : now.keys) key.set(false);
        return true;
    });
}

} // namespace Input
