// The rows of the tile type table. Only `TileType::Init` needs them.
#pragma once

#include "world/tiles/TileType.h"

#include <vector>

/// Every type in table order, with its links still as names.
std::vector<TileType> makeTileTypeTable();
