// Remembers whether a straight walk from a chunk to another island worked, until the islands next change.
#pragma once

class WorldTile;
struct ActorStats;

enum class RaycastResult { Possible, NotPossible, NotCalculated };

namespace CachedRaycastIslands {

RaycastResult getResult(const WorldTile& pFrom, const WorldTile& pTarget, const ActorStats& pStats);
void add(const WorldTile& pFrom, const WorldTile& pTarget, const ActorStats& pStats, bool pPossible);
void clear();
int count();

} // namespace CachedRaycastIslands
