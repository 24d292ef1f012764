/*
 * Gives `bob` one turn after each random pause of 1 to 5 seconds, so the height moves in single
 * steps of one update's length. A dead creature skips the pauses and sinks on every update.
 */
#include "creatures/components/HoverModule.h"

#include "creatures/Actor.h"
#include "world/MapBox.h"

#include <utility>

namespace {

constexpr float SINK_SPEED = 10;
constexpr float MIN_PAUSE_SECONDS = 1;
constexpr float MAX_PAUSE_SECONDS = 5;

} // namespace

void HoverModule::update(float pElapsed) {
    if (!actor.isAlive()) return actor.changeMoveJumpOffset(-SINK_SPEED * pElapsed);
    if (timer > 0) {
        timer -= pElapsed;
        return;
    }
    timer = Toolbox::randomFloat(MIN_PAUSE_SECONDS, MAX_PAUSE_SECONDS);
    if (!world().isPaused()) bob(pElapsed);
}

void HoverModule::bob(float pElapsed) {
    const float height = actor.moveJumpOffset.y;
    // A direction lasts for one turn: the state falls back to Hover, whose next turn draws Down or
    // Up again.
    switch (std::exchange(hoverState, HoverState::Hover)) {
    case HoverState::Hover: hoverState = Toolbox::randomBool() ? HoverState::Down : HoverState::Up; break;
    case HoverState::Down:
        if (height > actor.stats->hovering_min) actor.changeMoveJumpOffset(-SPEED * pElapsed);
        break;
    case HoverState::Up:
        if (height < actor.stats->hovering_max) actor.changeMoveJumpOffset(SPEED * pElapsed);
        break;
    }
}
