// A stick on the screen for one thumb. Under its name it tells the input how far it is pushed, whether it is held
// and how many times it was tapped in a row, for as long as it is shown.
#pragma once

#include "platform/input/Input.h"
#include "platform/widgets/Widget.h"

#include <cstdint>
#include <optional>

class ColorView;

class Joystick : public Widget {
public:
    explicit Joystick(std::string pName);
    ~Joystick() override;

protected:
    void update(float pElapsed) override;

private:
    void takeNewFinger();
    void followFinger(float pElapsed);
    void letGo();
    void publish();

    ColorView& knob;
    std::optional<int64_t> finger;
    Vec2 axes{};
    float heldSeconds = 0;
    float sinceLastTap = 0;
    int taps = 0;
    int tapsThisFrame = 0;
    /// What the input last heard, so that a stick at rest costs nothing.
    std::optional<JoystickState> published;
};
