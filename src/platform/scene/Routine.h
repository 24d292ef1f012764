// Work spread over frames, and calls put off until later. Routines run on frame time, also while the world is paused.
//
// A routine dies as soon as its owner is destroyed, so it may capture the owner. It first runs in the frame after the
// one that started it, and may start and stop any routine.
#pragma once

#include "platform/core/Handle.h"

#include <functional>

/// Names a routine. Dropping the name leaves the routine running; a default one names nothing.
class Routine {
public:
    Routine() = default;

    /// Calls `pStep` with the frame time once a frame, for as long as it returns true.
    static Routine everyFrame(const Tracked& pOwner, std::function<bool(float)> pStep);
    static Routine after(const Tracked& pOwner, float pSeconds, std::function<void()> pCall);
    static Routine nextFrame(const Tracked& pOwner, std::function<void()> pCall);

    bool isRunning() const;
    void stop();

    /// The frame's step.
    static void updateAll(float pElapsed);

    struct State;

private:
    Handle<State> state;
};
