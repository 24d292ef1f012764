// The trembling of the view after a blast or in an earthquake. It runs in simulation time.
#pragma once

#include "platform/core/Math.h"

class CameraShake {
public:
    /// Replaces a shake that is still running. The view jumps by up to `pIntensity` tiles along each axis.
    void start(float pDuration, float pInterval, Vec2 pIntensity);
    void update(float pElapsed);
    void stop();

private:
    float timer = 0;
    float intervalTimer = 0;
    float interval = 0;
    Vec2 intensity{};
};
