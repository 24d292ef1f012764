/*
 * Checks a tile type against a building's `allowedTiles`; an empty list allows every type.
 */
#include "assets/buildings/BuildingAsset.h"

#include "world/ListExtensions.h"

bool BuildingAsset::allowsTile(const TileType& pType) const {
    return allowedTiles.empty() || listContains(allowedTiles, &pType);
}
