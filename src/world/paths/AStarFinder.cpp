#include "world/paths/AStarFinder.h"

#include "devtools/overlays/PathFindingVisualiser.h"
#include "world/MapBox.h"
#include "world/regions/MapRegion.h"

#include <algorithm>

namespace {

constexpr float DIAGONAL_COST = 1.414f;
constexpr float ROAD_COST_FACTOR = 0.01f;
/// Walkers take a greedier search, and a path that is not quite the shortest.
constexpr float WALKING_WEIGHT = 2;

bool isPassable(const WorldTile& pTile, const PathOptions& pOptions) {
    if (pOptions.useGlobalPathLock && !(pTile.region && pTile.region->usedByPathLock)) return false;
    if (pOptions.boat) return pTile.isGoodForBoat();
    // Ice is both, and is walked but not swum.
    return pOptions.water ? pTile.Type().water && !pTile.Type().ground : pTile.Type().ground;
}

float stepCost(const WorldTile& pFrom, const WorldTile& pTo, const PathOptions& pOptions) {
    const float cost = pFrom.x == pTo.x || pFrom.y == pTo.y ? 1 : DIAGONAL_COST;
    return pOptions.road && pTo.Type().road ? cost * ROAD_COST_FACTOR : cost;
}

float heuristic(const WorldTile& pFrom, const WorldTile& pTarget, const PathOptions& pOptions) {
    if (pOptions.road) return Toolbox::DistTile(pFrom, pTarget);
    return WALKING_WEIGHT * static_cast<float>(std::abs(pFrom.x - pTarget.x) + std::abs(pFrom.y - pTarget.y));
}

constexpr auto COMES_LATER = [](const auto& pLeft, const auto& pRight) {
    return pLeft.estimate != pRight.estimate ? pLeft.estimate > pRight.estimate : pLeft.order > pRight.order;
};

} // namespace

bool MapBox::calcPath(WorldTile& pFrom, WorldTile& pTarget, std::vector<WorldTile*>& pPath,
                      const PathOptions& pOptions) {
    // Lava and a limit on the open list change nothing here: no lava is ground or water, and the search is never cut
    // short. The start's island only tells the overlay that the search is worth showing.
    const bool shown = pFrom.region && pFrom.region->island;
    if (!pOptions.water && !pFrom.isSameIsland(pTarget)) {
        pPath = {&pFrom, &pTarget};
        if (shown) pathVisualiser->showPath(nullptr, pPath);
        return true;
    }
    tilePathFinder->FindPath(pFrom, pTarget, pOptions, pPath);
    if (shown) pathVisualiser->showPath(tilePathFinder.get(), pPath);
    return !pPath.empty();
}

bool AStarFinder::isClosed(const WorldTile& pTile) const {
    const Node& node = nodes[pTile.data.tile_id];
    return node.search == search && node.isClosed;
}

void AStarFinder::FindPath(WorldTile& pFrom, WorldTile& pTarget, const PathOptions& pOptions,
                           std::vector<WorldTile*>& pPath) {
    pPath.clear();
    beginSearch();
    // Or the search would walk the whole island to learn the same.
    if (&pFrom != &pTarget && !isPassable(pTarget, pOptions)) return;

    open(pFrom, nullptr, 0, 0);
    while (!openList.empty()) {
        WorldTile& current = takeBest();
        Node& node = nodes[current.data.tile_id];
        if (node.isClosed) continue;
        node.isClosed = true;
        if (&current == &pTarget) return backTracePath(current, pPath);

        using Tiles = std::span<WorldTile* const>;
        for (WorldTile* next : pOptions.road ? Tiles(current.neighbours) : Tiles(current.neighboursAll)) {
            const Node& known = nodes[next->data.tile_id];
            const bool isKnown = known.search == search;
            if (isKnown ? known.isClosed : !isPassable(*next, pOptions)) continue;

            const float cost = node.costFromStart + stepCost(current, *next, pOptions);
            if (isKnown && cost >= known.costFromStart) continue;
            open(*next, &current, cost, cost + heuristic(*next, pTarget, pOptions));
        }
    }
}

void AStarFinder::beginSearch() {
    nodes.resize(world().tilesList.size());
    openList.clear();
    closedList.clear();
    opened = 0;
    ++search;
}

/// A tile reached again by a cheaper way is queued again; its older entry is passed over when its turn comes.
void AStarFinder::open(WorldTile& pTile, WorldTile* pParent, float pCost, float pEstimate) {
    Node& node = nodes[pTile.data.tile_id];
    if (node.search != search) closedList.push_back(&pTile);
    node = {.search = search, .costFromStart = pCost, .parent = pParent};

    openList.push_back({pEstimate, opened++, &pTile});
    std::push_heap(openList.begin(), openList.end(), COMES_LATER);
}

WorldTile& AStarFinder::takeBest() {
    std::pop_heap(openList.begin(), openList.end(), COMES_LATER);
    WorldTile& best = *openList.back().tile;
    openList.pop_back();
    return best;
}

void AStarFinder::backTracePath(WorldTile& pEnd, std::vector<WorldTile*>& pPath) const {
    for (WorldTile* tile = &pEnd; tile; tile = nodes[tile->data.tile_id].parent) pPath.push_back(tile);
    std::reverse(pPath.begin(), pPath.end());
}
