// A cell's place among its neighbours. Tiles, zones and chunks all lie in such a grid.
#pragma once

#include "platform/core/InlineList.h"

template <class Cell>
class GridCell {
public:
    int x = 0;
    int y = 0;
    /// Some neighbour would lie outside the map.
    bool world_edge = false;

    /// At first in the order left, right, down, up, but random picks reorder them: never read a direction from an
    /// index.
    InlineList<Cell*, 4> neighbours;
    /// The same, followed by the diagonals.
    InlineList<Cell*, 8> neighboursAll;

    /// `pCellAt(x, y)` gives the grid's cell there, or nothing.
    template <class Lookup>
    void findNeighbours(const Lookup& pCellAt) {
        constexpr int OFFSETS[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        neighbours.clear();
        neighboursAll.clear();
        for (const auto& [dx, dy] : OFFSETS) {
            Cell* neighbour = pCellAt(x + dx, y + dy);
            if (!neighbour) {
                world_edge = true;
                continue;
            }
            if (dx == 0 || dy == 0) neighbours.push_back(neighbour);
            neighboursAll.push_back(neighbour);
        }
    }
};
