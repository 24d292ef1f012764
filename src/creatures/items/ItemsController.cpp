/*
 * Keeps each burger as a finished sprite, shifted by half a unit on both axes from its tile's
 * position, and hands the sprites to the batch in the order they were spawned.
 */
#include "creatures/items/ItemsController.h"

#include "platform/graphics/SpriteBatch.h"
#include "platform/storage/Resources.h"
#include "render/SortingLayer.h"
#include "world/Globals.h"
#include "world/tiles/WorldTile.h"

void ItemsController::spawnBurger(const WorldTile& pTile) {
    active.push_back({.sprite = Resources::sprite("items/burger"),
                      .position = pTile.posV3() + Vec3(0.5f, 0.5f, 0),
                      .scale = Vec2(Globals::DEFAULT_SCALE_UNIT),
                      .sortingLayer = SortingLayer::Ground});
}

void ItemsController::draw(SpriteBatch& pBatch) const {
    for (const SpriteRenderer& item : active) pBatch.add(item);
}
