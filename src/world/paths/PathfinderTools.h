// Straight lines over tiles, which settle most walks before any search is needed.
#pragma once

#include <vector>

class WorldTile;
struct ActorStats;

namespace PathfinderTools {

/// The tiles on the line between two tiles, both included. Valid until the next call.
const std::vector<WorldTile*>& raycast(WorldTile& pFrom, WorldTile& pTarget);

/// Appends the straight walk to `pPathToFill`. On one island it succeeds if the species can walk all of it; between
/// islands if it at least leaves the first, and then it ends before the first tile that would be deadly.
bool tryToGetSimplePath(WorldTile& pFrom, WorldTile& pTarget, std::vector<WorldTile*>& pPathToFill,
                        const ActorStats& pStats);

/// Where a boat sails to, to come near a tile on land.
WorldTile* raycastTileForBoatGoing(WorldTile& pFromWater, WorldTile& pTargetGround);
/// Where a walker waits for a boat.
WorldTile* raycastTileForUnitToEmbark(WorldTile& pFromGround, WorldTile& pTargetWater);
/// Where passengers step ashore.
WorldTile* raycastTileForUnitLandingFromWater(WorldTile& pFromWater, WorldTile& pTargetGround);

} // namespace PathfinderTools
