// The mouse, keys and fingers, as they stood when the frame began.
//
// "Pressed" and "released" last one frame, and a press and release between two frames show as both. The first finger
// also acts as the mouse and its left button. Positions are screen pixels from the lower left corner.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class MouseButton : uint8_t { Left, Right, Middle, Count };

// clang-format off
enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    Escape, Return, Space, Tab, Backspace, Delete,
    Plus, Minus, KeypadPlus, KeypadMinus,
    Shift, Control, Alt,
    Count
};
// clang-format on

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t fingerId = 0;
    Vec2 position{};
    /// Its movement since the last frame.
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;

    bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// An on-screen joystick, as its widget reports it.
struct JoystickState {
    /// Each from -1 to 1.
    Vec2 axes{};
    bool held = false;
    /// Lasts one frame.
    int tapCount = 0;
};

namespace Input {

bool isHeld(MouseButton pButton);
bool wasPressed(MouseButton pButton);
bool wasReleased(MouseButton pButton);
Vec2 mousePosition();
/// Notches turned in this frame; away from the player is positive.
float wheel();
/// False from a touch until the mouse is next used.
bool mousePresent();

bool isHeld(Key pKey);
bool wasPressed(Key pKey);
bool wasReleased(Key pKey);
/// Pressed, or repeating because it is held: for editing text.
bool wasTyped(Key pKey);
/// The UTF-8 text typed in this frame.
const std::string& typedText();

/// In the order in which they came down. Each is `Began` for one frame, and lifted for one later frame.
std::span<const Touch> touches();
inline int touchCount() {
    return countOf(touches());
}

/// At rest when no joystick of that name is on the screen.
JoystickState joystick(std::string_view pName);
int joystickCount();

/// Takes the frame's snapshot: everything injected since the last one.
void beginFrame();

/// What the window's events, the tests and the scenario driver all feed. It shows from the next `beginFrame` on.
namespace Inject {

void mouseMove(Vec2 pPosition);
void mouseButton(MouseButton pButton, bool pDown);
void wheel(float pNotches);
/// A key that goes down while it is down repeats.
void key(Key pKey, bool pDown);
void text(std::string_view pText);
void touchDown(int64_t pFingerId, Vec2 pPosition);
void touchMove(int64_t pFingerId, Vec2 pPosition);
void touchUp(int64_t pFingerId);
void joystick(std::string_view pName, JoystickState pState);
void removeJoystick(std::string_view pName);
/// Lets go of every key and button and cancels every touch, as when the window loses the focus.
void releaseAll();

} // namespace Inject

} // namespace Input
