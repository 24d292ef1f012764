// The searches by which a creature finds something to work on, to eat or to walk to. Each looks only at the land of
// the creature's city or at the chunks around it, and may well find nothing.
#pragma once

#include "creatures/tasks/ActorTask.h"

class Actor;
class Building;
class Docks;
class MapChunk;
class TileZone;
class WorldTile;

namespace ActorTool {

// Buildings (ActorTool.cpp).
/// A house, the mine, the building site or a ruin of the creature's city; or else as `findNewTargetInZones`.
Building* findNewBuildingTarget(const Actor& pActor, ActorTarget pTarget);
/// A tree, bush or deposit that nobody is heading for, from the city's first zone that has one.
Building* findNewTargetInZones(const Actor& pActor, ActorTarget pTarget);
/// Near the creature, and on its island if there is one there.
Building* findBuildingType(const Actor& pActor, BuildingType pType);
/// A dock on the boat's water, other than its own, of a city of a kingdom that is no enemy.
Docks* getDockTradeTarget(const Actor& pActor);

// Tiles (TileSearches.cpp).
/// Of the tiles that suit the step's target, the one to walk to.
WorldTile* findNewTile(Actor& pActor, const ActorSubTask& pStep);
/// On the creature's island, in the square that reaches `pRange` tiles from the centre.
WorldTile* findTileAround(const Actor& pActor, const WorldTile& pCentre, int pRange);
/// One of the first few tiles of that kind, in the chunk and then around it.
WorldTile* getTileNearby(ActorTarget pTarget, const MapChunk& pChunk);
/// A dry tile of the creature's city: close by, when it stands in the city.
WorldTile* getRandomZoneTile(const Actor& pActor);
/// In the creature's region or one beside it. Serves walkers and boats alike.
WorldTile* getRandomRegionTile(const Actor& pActor);

} // namespace ActorTool
