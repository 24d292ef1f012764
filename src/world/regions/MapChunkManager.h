// The grid of chunks. Tile changes only mark chunks; their regions and the islands are recalculated later, once the
// player has let go.
#pragma once

#include "world/regions/MapChunk.h"

class MapChunkManager {
public:
    /// Builds the chunks over the world's tiles, as yet without regions.
    void prepare();

    /// By chunk coordinates; nothing outside the map.
    MapChunk* Get(int pX, int pY);

    /// Marks the chunk for new regions, and it and the four beside it for new links.
    void setDirty(MapChunk& pChunk);
    /// Recalculates everything, at once.
    void allDirty();
    void update(float pElapsed);
    /// Recalculates the marked chunks, at once.
    void updateDirty();

    int calcRegions() const;

    int amountX = 0;
    int amountY = 0;
    /// Row by row.
    std::vector<MapChunk> list;
    std::vector<MapChunk*> dirtyChunks;

private:
    /// Holds back the first recalculation after the start.
    float timer = 0.4f;
};
