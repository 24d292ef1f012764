#include "platform/scene/Routine.h"

#include "platform/core/Time.h"
#include "platform/scene/TaskList.h"

struct Routine::State : OwnedTask {
    std::function<bool(float)> step;
    int64_t startFrame = Time::frameCount;
};

namespace {

TaskList<Routine::State> routines;

} // namespace

Routine Routine::everyFrame(const Tracked& pOwner, std::function<bool(float)> pStep) {
    State& state = routines.add(pOwner);
    state.step = std::move(pStep);
    Routine routine;
    routine.state = state;
    return routine;
}

Routine Routine::after(const Tracked& pOwner, float pSeconds, std::function<void()> pCall) {
    return everyFrame(pOwner, [remaining = pSeconds, call = std::move(pCall)](float pElapsed) mutable {
        remaining -= pElapsed;
        if (remaining > 0) return true;
        call();
        return false;
    });
}

Routine Routine::nextFrame(const Tracked& pOwner, std::function<void()> pCall) {
    return after(pOwner, 0, std::move(pCall));
}

bool Routine::isRunning() const {
    return state && state->isRunning();
}

void Routine::stop() {
    if (state) state->markDestroyed();
}

void Routine::updateAll(float pElapsed) {
    routines.stepAll([pElapsed](State& pState) {
        if (pState.startFrame != Time::frameCount && !pState.step(pElapsed)) pState.markDestroyed();
    });
}
