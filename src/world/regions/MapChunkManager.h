// The grid of chunks. Tile changes only mark chunks; their regions and the islands are recalculated later, once the
// player has let go.
#pragma once

#include "world/regions/MapChunk.h"
#include "world/regions/RegionLink.h"

class MapChunkManager {
public:
    /// Builds the chunks over the world's tiles, as yet without regions.
    void prepare();

    /// By chunk coordinates; nothing outside the map.
    MapChunk* Get(int pX, int pY);

    /// Queues the chunk for new regions, new links, or both. New regions always bring new links, here and in the
    /// chunks beside.
    void setDirty(MapChunk& pChunk, bool pRegions, bool pLinks);
    /// Queues every chunk and recalculates them at once, unless the player is acting: then they wait like any other.
    void allDirty();
    /// Queues every chunk and recalculates them at once, whatever the player is doing: the making of a world reads the
    /// islands straight away, and a button held meanwhile must not change the world that it makes.
    void recalculateAll();
    /// Recalculates what is queued, once the first moments of the world have passed.
    void update(float pElapsed);
    /// Recalculates what is queued, at once, but not while the player acts.
    void updateDirty();

    int calcRegions() const;

    int amountX = 0;
    int amountY = 0;
    /// Row by row.
    std::vector<MapChunk> list;
    /// In the order of marking.
    std::vector<MapChunk*> dirtyChunks;
    /// How many the last recalculation took.
    int dirtyLast = 0;
    RegionLinkHashes links;

private:
    void fillEdges(MapChunk& pChunk);
    void queueAll();
    void recalculateQueue();
    void queueLinksAround(MapChunk& pChunk);

    /// Holds back the first recalculation after the start.
    float timer = 0.4f;
};
