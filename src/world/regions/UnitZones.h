// The registry of who is where: creatures by tile, objects by chunk and kingdom, docks by island. It is not kept up
// move by move but rebuilt once a second, so its readers must expect objects that have moved, died or gone.
#pragma once

#include <vector>

class Actor;
class BaseSimObject;
class Building;
class MapChunk;
class WorldTile;

class UnitZones {
public:
    void update();
    void recalc();
    void clear();

private:
    void emptyLists();
    void addUnit(Actor& pActor);
    void addBuilding(Building& pBuilding);
    void addDocks(Building& pBuilding);
    void addToChunk(MapChunk& pChunk, BaseSimObject& pObject);

    float timer = 0;
    /// Those whose `units` are filled.
    std::vector<WorldTile*> tiles;
    /// Those that hold objects.
    std::vector<MapChunk*> chunks;
};
