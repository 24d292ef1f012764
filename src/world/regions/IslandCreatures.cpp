/*
 * Finds the last suitable elder in a list of creatures without testing each one. add fills the
 * list, stir swaps one random entry to the front, and lastElder searches back from the end. For
 * each race searched, a binary tree stored in an array holds the least birth time under every
 * node, with one leaf per place in the list. Place and leaf must always match, so add throws the
 * trees away and stir swaps the leaves along with the entries.
 */
#include "world/regions/IslandCreatures.h"

#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/tiles/WorldTile.h"

#include <bit>
#include <climits>

namespace {

/// A leaf that no search can take.
constexpr int NOBODY = INT_MAX;

} // namespace

void IslandCreatures::clear() {
    entries.clear();
    trees.clear();
    leaves = 0;
}

void IslandCreatures::add(Actor& pActor) {
    entries.push_back({.actor = pActor, .race = pActor.race, .bornTime = pActor.data.bornTime});
    // A new entry can change the number of leaves and so the position of every node. treeOf builds
    // the trees again when they are next needed.
    trees.clear();
    leaves = 0;
}

void IslandCreatures::stir() {
    if (entries.empty()) return;
    const int other = ListExtensions::rnd.range(0, countOf(entries));
    std::swap(entries[0], entries[other]);
    for (RaceTree& tree : trees) {
        // The leaf values are swapped, not read again from the entries, so a creature already
        // struck out as dead stays struck out in its new place.
        const int front = tree.earliest[leaves];
        setLeaf(tree, 0, tree.earliest[leaves + other]);
        setLeaf(tree, other, front);
    }
}

Actor* IslandCreatures::lastElder(const Race& pRace, int pBornTime, const TileIsland& pIsland) {
    if (entries.empty()) return nullptr;
    RaceTree& tree = treeOf(pRace);
    long last = std::ssize(entries) - 1;
    while (true) {
        last = lastAtOrBefore(tree, last, pBornTime);
        if (last < 0) return nullptr;
        Actor* elder = living(entries[last].actor);
        if (!elder) {
            // The dead stay dead until the next count.
            setLeaf(tree, last, NOBODY);
        } else if (elder->currentTile->island() == &pIsland) {
            return elder;
        }
        // A creature that is alive but elsewhere keeps its leaf, since it may be back on the
        // island by a later search. Stepping down also brings the loop to its end.
        --last;
    }
}

IslandCreatures::RaceTree& IslandCreatures::treeOf(const Race& pRace) {
    for (RaceTree& tree : trees) {
        if (tree.race == &pRace) return tree;
    }
    // Five entries give eight leaves and an array of 16: the root is node 1, the leaf of place i
    // is node 8 + i, and node 0 is unused.
    if (leaves == 0) leaves = std::bit_ceil(entries.size());
    RaceTree& tree = trees.emplace_back(RaceTree{.race = &pRace, .earliest = std::vector<int>(2 * leaves, NOBODY)});
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].race == &pRace) tree.earliest[leaves + i] = entries[i].bornTime;
    }
    // Runs from the highest inner node down, so both children are final before their parent reads
    // them.
    for (size_t node = leaves - 1; node > 0; --node) {
        tree.earliest[node] = std::min(tree.earliest[2 * node], tree.earliest[2 * node + 1]);
    }
    return tree;
}

void IslandCreatures::setLeaf(RaceTree& pTree, size_t pPlace, int pBornTime) const {
    size_t node = leaves + pPlace;
    pTree.earliest[node] = pBornTime;
    // Only the ancestors are refreshed. With eight leaves, place 3 is node 11, and the nodes after
    // it are 5, 2 and 1.
    for (node /= 2; node > 0; node /= 2) {
        pTree.earliest[node] = std::min(pTree.earliest[2 * node], pTree.earliest[2 * node + 1]);
    }
}

long IslandCreatures::lastAtOrBefore(const RaceTree& pTree, long pLast, int pBornTime) const {
    // Down from the root, the right half first; a subtree that begins past the bound or holds nobody early enough is
    // passed over whole.
    const auto search = [&](auto& pSelf, size_t pNode, long pFirst, long pWidth) -> long {
        // With leaves 30, 10, 50, NOBODY, a bound of 20 and pLast 2, the right half has a least
        // time of 50 and is skipped. The left half has 10, and its right leaf gives place 1.
        if (pFirst > pLast || pTree.earliest[pNode] > pBornTime) return -1;
        if (pWidth == 1) return pFirst;
        const long half = pWidth / 2;
        const long right = pSelf(pSelf, 2 * pNode + 1, pFirst + half, half);
        return right >= 0 ? right : pSelf(pSelf, 2 * pNode, pFirst, half);
    };
    return search(search, 1, 0, static_cast<long>(leaves));
}
