/*
 * Draws an extra sprite on a creature, matching it to the body.
 */
#include "creatures/BaseActorComponent.h"

#include "creatures/Actor.h"
#include "platform/graphics/SpriteBatch.h"

void BaseActorComponent::drawOnBody(SpriteBatch& pBatch, const SpriteRenderer& pPart, int pOrderOffset) const {
    if (!pPart.enabled || !pPart.sprite) return;
    // Only this copy takes the body's place, size and layer; the caller's part stays as it was.
    SpriteRenderer placed = pPart;
    placed.position = actor.spriteRenderer.position;
    placed.scale = actor.spriteRenderer.scale;
    placed.sortingLayer = actor.spriteRenderer.sortingLayer;
    placed.sortingOrder = static_cast<int16_t>(actor.spriteRenderer.sortingOrder + pOrderOffset);
    pBatch.add(placed);
}
