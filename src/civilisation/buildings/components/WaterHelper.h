// While a city looks for a dock site: the bodies of water where it already has a dock, so that it builds one a body.
#pragma once

#include <vector>

class TileIsland;
class WorldTile;

namespace WaterHelper {

void clear();
/// The water body of the tile, if it has one.
void addIsland(const WorldTile& pTile);
/// Water of a wide body on which the city has no dock yet.
bool goodForNewDock(const WorldTile& pTile);

/// Good only during one search.
extern std::vector<const TileIsland*> water;

} // namespace WaterHelper
