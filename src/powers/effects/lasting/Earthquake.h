// The earthquake: it walks one quake picture over the map, a few hundred tiles at a time, raising or lowering each.
#pragma once

struct PrintTemplate;
class WorldTile;

class Earthquake {
public:
    /// Nothing while a quake runs.
    void startQuake(WorldTile& pTile);
    void endQuake();
    /// Counts the frame's time, paused or not: a quake once begun runs to its end.
    void update(float pElapsed);

    bool quakeActive = false;

private:
    void shakeTiles();

    float timer = 0;
    const PrintTemplate* currentPrint = nullptr;
    int printTick = 0;
    /// The print's centre, which outlives no world: a reset ends the quake.
    int originX = 0;
    int originY = 0;
    /// Lowers the tiles when set, raises them otherwise.
    bool decrease = false;
};
