// The things that lie about on the map. Nobody picks them up: they stay until the world ends.
#pragma once

#include "platform/graphics/SpriteRenderer.h"

#include <vector>

class SpriteBatch;
class WorldTile;

class ItemsController {
public:
    void spawnBurger(const WorldTile& pTile);
    void draw(SpriteBatch& pBatch) const;
    void clear() { active.clear(); }

    std::vector<SpriteRenderer> active;
};
