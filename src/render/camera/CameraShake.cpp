/*
 * Counts a shake down and moves the main camera's offset at intervals, until stop sets both the
 * timer and the offset to zero.
 */
#include "render/camera/CameraShake.h"

#include "platform/graphics/Camera.h"
#include "world/Toolbox.h"
#include "world/WorldTimer.h"

void CameraShake::start(float pDuration, float pInterval, float pIntensity, bool pShakeX, bool pShakeY) {
    timer = pDuration;
    interval = pInterval;
    intensity = pIntensity;
    axes = {pShakeX, pShakeY};
    if (timer <= 0) stop();
}

void CameraShake::update(float pElapsed) {
    if (timer == 0) return;
    timer -= pElapsed;
    if (timer <= 0) return stop();
    if (!countdownFires(intervalTimer, pElapsed, interval)) return;

    Vec2& offset = Camera::main().shakeOffset;
    for (int axis = 0; axis < 2; ++axis) {
        // Replaces the old offset, so jumps never add up: intensity 2 keeps a shaken axis within
        // -2 and 2.
        offset[axis] = axes[axis] ? Toolbox::cosmeticRandom.range(-intensity, intensity) : 0;
    }
}

void CameraShake::stop() {
    timer = 0;
    Camera::main().shakeOffset = {};
}
