#include "world/paths/AStarFinder.h"

#include "devtools/overlays/PathFindingVisualiser.h"
#include "world/MapBox.h"
#include "world/regions/MapRegion.h"

#include <algorithm>
#include <cstdlib>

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

/// Neighbours whose places in the grid are one apart, or a row apart, are side by side.
float stepCost(std::ptrdiff_t pOffset, const WorldTile& pTo, const PathOptions& pOptions) {
    const std::ptrdiff_t apart = std::abs(pOffset);
    const float cost = apart == 1 || apart == MapBox::width ? 1 : DIAGONAL_COST;
    return pOptions.road && pTo.Type().road ? cost * ROAD_COST_FACTOR : cost;
}

float heuristic(std::ptrdiff_t pPlace, const WorldTile& pTarget, const PathOptions& pOptions) {
    const int x = static_cast<int>(pPlace % MapBox::width);
    const int y = static_cast<int>(pPlace / MapBox::width);
    if (pOptions.road) {
        return Toolbox::Dist(static_cast<float>(x), static_cast<float>(y), static_cast<float>(pTarget.x),
                             static_cast<float>(pTarget.y));
    }
    return WALKING_WEIGHT * static_cast<float>(std::abs(x - pTarget.x) + std::abs(y - pTarget.y));
}

constexpr auto COMES_LATER = [](const auto& pLeft, const auto& pRight) {
    return pLeft.estimate != pRight.estimate ? pLeft.estimate > pRight.estimate : pLeft.order > pRight.order;
};

} // namespace

bool MapBox::calcPath(WorldTile& pFrom, WorldTile& pTarget, std::vector<WorldTile*>& pPath,
                      const PathOptions& pOptions) {
    // Lava and a limit on the open list change nothing here: no lava is ground or water, and the search is never cut
    // short. The overlay shows a creature's search from an island; a road is laid with no network to keep to, and is
    // not shown, so that the last walk stays on the picture.
    const bool shown = !pOptions.road && pFrom.region && pFrom.region->island;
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

    open(pFrom, placeOf(pFrom), nullptr, 0, 0);
    while (!openList.empty()) {
        WorldTile& current = takeBest();
        const std::ptrdiff_t place = placeOf(current);
        Node& node = nodes[place];
        if (node.isClosed) continue;
        node.isClosed = true;
        if (&current == &pTarget) return backTracePath(current, pPath);

        // A neighbour already closed is passed over without reading it: on a large map most of them are out of the
        // cache, and its place comes from its address alone.
        using Tiles = std::span<WorldTile* const>;
        for (WorldTile* next : pOptions.road ? Tiles(current.neighbours) : Tiles(current.neighboursAll)) {
            const std::ptrdiff_t nextPlace = placeOf(*next);
            const Node& known = nodes[nextPlace];
            const bool isKnown = known.search == search;
            if (isKnown ? known.isClosed : !isPassable(*next, pOptions)) continue;

            const float cost = node.costFromStart + stepCost(nextPlace - place, *next, pOptions);
            if (isKnown && cost >= known.costFromStart) continue;
            open(*next, nextPlace, &current, cost, cost + heuristic(nextPlace, pTarget, pOptions));
        }
    }
}

void AStarFinder::beginSearch() {
    const std::vector<WorldTile>& tiles = world().tilesList;
    firstTile = tiles.data();
    nodes.resize(tiles.size());
    openList.clear();
    closedList.clear();
    opened = 0;
    ++search;
}

/// A tile reached again by a cheaper way is queued again; its older entry is passed over when its turn comes.
void AStarFinder::open(WorldTile& pTile, std::ptrdiff_t pPlace, WorldTile* pParent, float pCost, float pEstimate) {
    Node& node = nodes[pPlace];
    if (node.search != search) closedList.push_back(&pTile);
    node = {.search = search, .costFromStart = pCost, .parent = pParent};

    openList.push_back({pEstimate, opened++, &pTile});
    std::push_heap(openList.begin(), openList.end(), COMES_LATER);
}

std::ptrdiff_t AStarFinder::placeOf(const WorldTile& pTile) const {
    return &pTile - firstTile;
}

WorldTile& AStarFinder::takeBest() {
    std::pop_heap(openList.begin(), openList.end(), COMES_LATER);
    WorldTile& best = *openList.back().tile;
    openList.pop_back();
    return best;
}

void AStarFinder::backTracePath(WorldTile& pEnd, std::vector<WorldTile*>& pPath) const {
    for (WorldTile* tile = &pEnd; tile; tile = nodes[placeOf(*tile)].parent) pPath.push_back(tile);
    std::reverse(pPath.begin(), pPath.end());
}
