/*
 * Groups road tiles into islands by flood fill. setDirty only records a change, and the next
 * update does the rebuilding, once for however many calls came before. Tiles and islands point at
 * each other, so an island has to release its tiles before it is destroyed.
 */
#include "world/processes/RoadsCalculator.h"

#include "world/tiles/WorldTile.h"

namespace {

// Otherwise the tiles would point to a destroyed island, and the rebuild would skip them as
// already placed.
void leave(RoadIsland& pIsland) {
    for (WorldTile* tile : pIsland.tiles) tile->roadIsland = nullptr;
}

} // namespace

void RoadsCalculator::setDirty(WorldTile& pTile) {
    // Marked while the tile still knows its island. Taking the middle out of a straight strip of
    // five dissolves the island, and the rebuild makes two of two tiles, with new ids.
    if (pTile.roadIsland) pTile.roadIsland->dirty = true;
    if (pTile.Type().road) {
        roads.add(pTile);
    } else {
        roads.remove(pTile);
        pTile.roadIsland = nullptr;
    }
    dirty = true;
}

void RoadsCalculator::update(float /*pElapsed*/) {
    if (!dirty) return;
    dirty = false;
    RecalculateIslands();
}

void RoadsCalculator::clear() {
    for (const auto& island : islands) leave(*island);
    islands.clear();
    roads.clear();
}

void RoadsCalculator::RecalculateIslands() {
    std::erase_if(islands, [](const std::unique_ptr<RoadIsland>& pIsland) {
        if (pIsland->dirty) leave(*pIsland);
        return pIsland->dirty;
    });

    for (WorldTile* tile : roads) {
        if (tile->roadIsland) continue;
        // Each island is allocated on its own, so the tiles' pointers stay valid while the list
        // grows.
        RoadIsland& island = *islands.emplace_back(std::make_unique<RoadIsland>(RoadIsland{.id = current_island++}));
        CalcIsland(*tile, island);
    }
}

void RoadsCalculator::CalcIsland(WorldTile& pTile, RoadIsland& pIsland) {
    // Breadth first, and over corners too: roads that touch diagonally are joined.
    queue.assign(1, &pTile);
    pTile.roadIsland = &pIsland;
    for (size_t next = 0; next < queue.size(); ++next) {
        WorldTile& tile = *queue[next];
        pIsland.tiles.push_back(&tile);
        for (WorldTile* neighbour : tile.neighboursAll) {
            if (neighbour->roadIsland || !neighbour->Type().road) continue;
            // Set on entering the queue, not on leaving it, so that no tile is queued twice.
            neighbour->roadIsland = &pIsland;
            queue.push_back(neighbour);
        }
    }
}
