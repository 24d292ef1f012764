#include "render/camera/CameraShake.h"

#include "platform/graphics/Camera.h"
#include "world/Toolbox.h"
#include "world/WorldTimer.h"

void CameraShake::start(float pDuration, float pInterval, Vec2 pIntensity) {
    timer = pDuration;
    interval = pInterval;
    intensity = pIntensity;
    if (timer <= 0) stop();
}

void CameraShake::update(float pElapsed) {
    if (timer == 0) return;
    timer -= pElapsed;
    if (timer <= 0) return stop();
    if (!countdownFires(intervalTimer, pElapsed, interval)) return;

    Vec2& offset = Camera::main().shakeOffset;
    offset.x = Toolbox::cosmeticRandom.range(-intensity.x, intensity.x);
    offset.y = Toolbox::cosmeticRandom.range(-intensity.y, intensity.y);
}

void CameraShake::stop() {
    timer = 0;
    Camera::main().shakeOffset = {};
}
