// A countdown that fires again and again, or a stopwatch that tells whether time remains.
#pragma once

#include "platform/core/Time.h"

class WorldTimer {
public:
    /// A step of this stands for the frame time, for the timers of the interface.
    static constexpr float FRAME_TIME = -1;

    /// A countdown, already running.
    explicit WorldTimer(float pInterval) : interval(pInterval), timer(pInterval) {}

    /// A stopwatch, not yet started.
    static WorldTimer stopWatch(float pInterval) {
        WorldTimer watch(pInterval);
        watch.isStopWatch = true;
        watch.timer = 0;
        return watch;
    }

    /// True when a countdown fires. It does so in the update after the one in which it ran out, and never catches up.
    bool update(float pElapsed) {
        if (pElapsed == FRAME_TIME) pElapsed = Time::deltaTime;
        const bool running = timer > 0;
        if (running) timer -= pElapsed;
        if (isStopWatch) {
            isActive = running;
            return false;
        }
        if (!running) timer = interval;
        return !running;
    }

    /// A stopwatch becomes active only with its next update.
    void startTimer() { timer = interval; }
    void startTimer(float pInterval) { timer = interval = pInterval; }
    void setTime(float pTime) { timer = pTime; }
    void stop() { isActive = false; }

    float interval;
    float timer;
    bool isActive = false;

private:
    bool isStopWatch = false;
};

/// The same rule for a bare number: either lowers the timer, or reloads it and answers true, never both.
inline bool countdownFires(float& pTimer, float pElapsed, float pInterval) {
    if (pTimer > 0) {
        pTimer -= pElapsed;
        return false;
    }
    pTimer = pInterval;
    return true;
}

/// A countdown that acts only once: true in the one call in which it reaches 0 or goes below.
inline bool countdownEnds(float& pTimer, float pElapsed) {
    if (pTimer <= 0) return false;
    pTimer -= pElapsed;
    return pTimer <= 0;
}
