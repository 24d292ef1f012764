// The soft light around fire and lava: a coarse, smooth picture that is added to the world's.
#pragma once

#include "render/layers/SparseTexture.h"

class SpriteBatch;
class WorldTile;

class Bloom {
public:
    /// Starts afresh, at the map's size.
    void prepare();
    void updateTile(const WorldTile& pTile);
    void draw(SpriteBatch& pBatch) const;

private:
    void addLight(Vec2i pCell, int pAmount);

    SparseTexture picture;
    /// What each tile gives off, by tile id.
    std::vector<uint8_t> emitted;
    /// What each pixel receives.
    std::vector<int> received;
};
