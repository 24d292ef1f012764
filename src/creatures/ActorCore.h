// What every step reads of a creature, and what other creatures read of it while they fight it, on one line of
// memory. The records of all the creatures in play lie side by side in one table, apart from the rest of them: a
// crowd is far larger than the cache, and a creature's step, or a look at a foe, then costs this line and not a dozen.
#pragma once

#include "assets/items/ItemAsset.h"
#include "creatures/tasks/ActorTask.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class BaseSimObject;

struct alignas(64) ActorCore {
    // Whom it fights.
    Handle<BaseSimObject> attackTarget;
    WeaponType s_attackType = WeaponType::Melee;

    // Its clocks, in seconds.
    /// Until its next decision.
    float timer_action = 0;
    float attackTimer = 0;
    /// Until it next looks for enemies.
    float _timeout_targets = 0;
    /// Of flash left.
    float colorEffect = 0;
    /// Before a tilt begins to right itself.
    float rotationCooldown = 0;

    /// A push in progress: x and y along the ground, z upward.
    Vec3 forceVector{};

    // What it is doing, and what others see of it.
    ActorState currentState = ActorState::Nothing;
    /// The truth of life and death. A save's status holds a copy, made when it is written.
    bool alive = true;
    /// False while it is out of sight and reach, in a house or a boat.
    bool active = true;
    bool flying = false;
    /// Standing in liquid, on the ground.
    bool _isInWater = false;
    bool is_moving = false;
};

static_assert(sizeof(ActorCore) == 64, "a creature's core is one line of memory");

/// A fresh record in the table. Records never move, so a creature may hold its own by reference.
ActorCore& takeActorCore();
/// The creature is freed: its record may serve the next one. Until then, the functions still running on a
/// destroyed creature read it as they did.
void giveBackActorCore(ActorCore& pCore);
