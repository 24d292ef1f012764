// The curves that give a movement its character.
#pragma once

#include <cstdint>

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuart,
    InOutSine,
    InExpo,
    OutExpo,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

/// Exactly 0 at or before time 0, and exactly 1 from time 1 on. The `Back` curves overshoot in between.
float ease(Ease pCurve, float pTime);
