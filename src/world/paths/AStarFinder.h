// The tile-by-tile path search: a weighted A* over one reusable grid of nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class WorldTile;

struct PathOptions {
    /// Over water, in place of ground.
    bool water = false;
    /// Only where a boat has room.
    bool boat = false;
    /// For laying a road: no diagonal steps, and existing roads are nearly free.
    bool road = false;
    /// Only through the regions marked `usedByPathLock`.
    bool useGlobalPathLock = false;
};

class AStarFinder {
public:
    /// Fills `pPath` with the tiles from the start to the target, both included; leaves it empty when there is no way.
    void FindPath(WorldTile& pFrom, WorldTile& pTarget, const PathOptions& pOptions, std::vector<WorldTile*>& pPath);
    void clear() { closedList.clear(); }
    /// Of the tiles that the last search looked at, those it was done with; the others were still open.
    bool isClosed(const WorldTile& pTile) const;

    /// The tiles that the last search looked at.
    std::vector<WorldTile*> closedList;

private:
    struct Node {
        /// The node is untouched unless this is the number of the running search.
        uint32_t search = 0;
        bool isClosed = false;
        float costFromStart = 0;
        WorldTile* parent = nullptr;
    };

    struct OpenEntry {
        float estimate = 0;
        /// Breaks ties, so that the path does not depend on how the heap is built.
        uint32_t order = 0;
        WorldTile* tile = nullptr;
    };

    void beginSearch();
    /// The tile's index in the world's tiles, y * width + x.
    std::ptrdiff_t placeOf(const WorldTile& pTile) const;
    void open(WorldTile& pTile, std::ptrdiff_t pPlace, WorldTile* pParent, float pCost, float pEstimate);
    WorldTile& takeBest();
    void backTracePath(WorldTile& pEnd, std::vector<WorldTile*>& pPath) const;

    /// By place.
    std::vector<Node> nodes;
    const WorldTile* firstTile = nullptr;
    std::vector<OpenEntry> openList;
    uint32_t search = 0;
    uint32_t opened = 0;
};
