/*
 * Wraps an order to a creature in a small record that can run now or wait. Each function of
 * `CommandMan` fills in the kind and the operand it needs, and `addCommand` either executes the
 * record or appends it to the creature's queue. Run at once, it returns what the creature's own
 * method returns.
 */
#include "creatures/tasks/AiCommand.h"

#include "creatures/Actor.h"

ExecuteEvent AiCommand::execute(Actor& pActor) const {
    switch (kind) {
    case Kind::Move: return pActor.planPath(target);
    // The target is held by a handle, since it may be gone by the time a queued order runs.
    case Kind::Fight: return pActor.fight(attackTarget.get());
    case Kind::DoJob: return pActor.doJob();
    case Kind::CivUnitAction: return pActor.civUnitAction();
    case Kind::CheckSettlerAction: return pActor.checkSettlerAction();
    }
    return ExecuteEvent::False;
}

namespace CommandMan {

namespace {

using Kind = AiCommand::Kind;

ExecuteEvent addCommand(const AiCommand& pCommand, Actor& pActor, bool pNow) {
    if (pNow) return pCommand.execute(pActor);
    // The queue stores a copy, so the caller's temporary may go.
    pActor.commands.push_back(pCommand);
    return ExecuteEvent::Continue;
}

} // namespace

ExecuteEvent newCommandMove(Actor& pActor, WorldTile* pTile, bool pNow) {
    return addCommand({.kind = Kind::Move, .target = pTile}, pActor, pNow);
}

ExecuteEvent newCommandFight(Actor& pActor, BaseSimObject& pTarget, bool pNow) {
    return addCommand({.kind = Kind::Fight, .attackTarget = pTarget}, pActor, pNow);
}

ExecuteEvent newCommandDoJob(Actor& pActor, bool pNow) {
    return addCommand({.kind = Kind::DoJob}, pActor, pNow);
}

ExecuteEvent newCommandCivUnitAction(Actor& pActor, bool pNow) {
    return addCommand({.kind = Kind::CivUnitAction}, pActor, pNow);
}

ExecuteEvent newCommandCheckSettlerAction(Actor& pActor, bool pNow) {
    return addCommand({.kind = Kind::CheckSettlerAction}, pActor, pNow);
}

} // namespace CommandMan
