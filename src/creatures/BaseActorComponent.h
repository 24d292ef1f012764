// A behaviour that only some species have. It lives and is destroyed with its creature.
#pragma once

#include "platform/core/Handle.h"

class Actor;
class SpriteBatch;

class BaseActorComponent : public Tracked {
public:
    explicit BaseActorComponent(Actor& pActor) : actor(pActor) {}

    virtual void update(float pElapsed) = 0;
    /// For what the creature shows besides its body.
    virtual void draw(SpriteBatch& /*pBatch*/) const {}

    Actor& actor;
};
