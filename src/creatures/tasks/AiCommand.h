// One-off orders to a creature, carried out at once or queued for its next decisions.
#pragma once

#include "platform/core/Handle.h"

class Actor;
class BaseSimObject;
class WorldTile;

/// `Continue`: queued, and not yet carried out.
enum class ExecuteEvent { True, False, Continue };

struct AiCommand {
    enum class Kind { Move, Fight, DoJob, CivUnitAction, CheckSettlerAction };

    Kind kind;
    /// Where to move.
    WorldTile* target = nullptr;
    /// Whom to fight.
    Handle<BaseSimObject> attackTarget;

    ExecuteEvent execute(Actor& pActor) const;
};

namespace CommandMan {

ExecuteEvent newCommandMove(Actor& pActor, WorldTile* pTile, bool pNow);
ExecuteEvent newCommandFight(Actor& pActor, BaseSimObject& pTarget, bool pNow);
ExecuteEvent newCommandDoJob(Actor& pActor, bool pNow);
ExecuteEvent newCommandCivUnitAction(Actor& pActor, bool pNow);
ExecuteEvent newCommandCheckSettlerAction(Actor& pActor, bool pNow);

} // namespace CommandMan
