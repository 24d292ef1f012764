// The trembling of the view after a blast or in an earthquake. It runs in simulation time.
#pragma once

#include "platform/core/Math.h"

#include <array>

class CameraShake {
public:
    /// Replaces a shake that is still running. The view jumps by up to `pIntensity` tiles along the axes named.
    void start(float pDuration, float pInterval, float pIntensity, bool pShakeX, bool pShakeY);
    void update(float pElapsed);
    void stop();

private:
    float timer = 0;
    float intervalTimer = 0;
    float interval = 0;
    float intensity = 0;
    std::array<bool, 2> axes{};
};
