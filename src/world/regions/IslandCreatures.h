// The living creatures of an island, as its last count found them, in the order in which a herd looks for its elder.
// Every search first brings a random creature to the front; the elder is then the last in that order. A search must
// not cost a walk over the whole crowd, so each race that searches keeps a tree of birth times over the order, built at
// its first search after a count and kept in step with every stir.
#pragma once

#include "platform/core/Handle.h"

#include <vector>

class Actor;
class TileIsland;
struct Race;

class IslandCreatures {
public:
    void clear();
    void add(Actor& pActor);
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    /// Brings a random creature to the front, with the one draw of `ListExtensions::ShuffleOne`.
    void stir();
    /// The last in order that is alive, of the race, still on the island, and born no later than `pBornTime`.
    Actor* lastElder(const Race& pRace, int pBornTime, const TileIsland& pIsland);

private:
    struct Entry {
        Handle<Actor> actor;
        const Race* race = nullptr;
        int bornTime = 0;
    };
    /// The least birth time below each node; leaves past the end, other races and the dead hold none.
    struct RaceTree {
        const Race* race = nullptr;
        std::vector<int> earliest;
    };

    RaceTree& treeOf(const Race& pRace);
    void setLeaf(RaceTree& pTree, size_t pPlace, int pBornTime) const;
    /// The last place at or before `pLast` whose leaf is no later than `pBornTime`, or -1.
    long lastAtOrBefore(const RaceTree& pTree, long pLast, int pBornTime) const;

    std::vector<Entry> entries;
    std::vector<RaceTree> trees;
    size_t leaves = 0;
};
