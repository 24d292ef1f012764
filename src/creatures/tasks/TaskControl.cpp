// Starting, ending and dropping a creature's task and its queued commands.
#include "creatures/Actor.h"
#include "devtools/DebugMessage.h"

// Starts, ends and drops tasks by resetting the shared task, target and timer fields. Clearing
// must come before the new task is stored, since it ends by emptying currentTask.
void Actor::setTask(const ActorTask& pTask) {
    clearTasks();
    currentTask = &pTask;
    DebugMessage::log(*this, "new ", pTask.name);
}

void Actor::restartTask() {
    // An empty subTask is what makes updateTasks begin at step 0.
    subTask = nullptr;
    currentTaskIndex = -1;
}

void Actor::setState(ActorState pState) {
    core.currentState = pState;
    // With anything new to do, it first looks around for enemies.
    core._timeout_targets = 0;
}

void Actor::clearTasks() {
    exitHouse();
    buildingTarget = nullptr;
    actorTarget = nullptr;
    core.attackTarget = nullptr;
    core.timer_action = 0;
    setTileTarget(nullptr);
    restartTask();
    finishTask();
}

void Actor::finishTask() {
    setState(ActorState::Nothing);
    currentTask = nullptr;
}

void Actor::taskFailure() {
    finishTask();
}

void Actor::cancelEverything() {
    clearTasks();
    stopMovement();
    commands.clear();
}

void Actor::makeWait(float pSeconds) {
    stopMovement();
    taskFailure();
    core.timer_action = pSeconds;
}

void Actor::updateCommands() {
    // Copied and removed before it runs, so the command may itself change the queue. The queue
    // must not be empty.
    const AiCommand command = commands.front();
    commands.erase(commands.begin());
    command.execute(*this);
}
