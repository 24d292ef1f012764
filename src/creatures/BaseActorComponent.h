// A behaviour that only some species have. It lives and is destroyed with its creature.
#pragma once

#include "platform/core/Handle.h"

class Actor;
class SpriteBatch;
struct SpriteRenderer;

class BaseActorComponent : public Tracked {
public:
    explicit BaseActorComponent(Actor& pActor) : actor(pActor) {}

    virtual void update(float pElapsed) = 0;
    /// For what the creature shows besides its body.
    virtual void draw(SpriteBatch& /*pBatch*/) const {}

    Actor& actor;

protected:
    /// Draws a part where the body is and as large, just in front of it for `pOrderOffset` 1 or behind it for -1.
    /// A part that is switched off or has no picture is not drawn.
    void drawOnBody(SpriteBatch& pBatch, const SpriteRenderer& pPart, int pOrderOffset) const;
};
