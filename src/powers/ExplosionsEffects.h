// Bombs are tiles, and this layer sets them off: the wave that runs from a bomb through its neighbours in one go, the
// short fuse of TNT, the countdown of timed TNT, and the white glare that flickers out over whatever exploded.
#pragma once

#include "devtools/DebugLine.h"
#include "render/layers/ColorArray.h"
#include "render/layers/MapLayer.h"

#include <vector>

class ExplosionsEffects : public MapLayer {
public:
    ExplosionsEffects();

    /// A delayed bomb only lights its fuse unless `pForce`. A tile already in the running wave is left alone.
    void explodeBomb(WorldTile& pBomb, bool pForce = false);
    void activateDelayedBomb(WorldTile& pBomb);
    void addTimedTnt(WorldTile& pTile);
    /// Gives an exploded tile its glare, the brighter the nearer the centre. A weaker hit never shortens a glare.
    void setDirty(WorldTile& pTile, float pDist, float pRadius);

    /// Fuses and the glare run on while the world is paused; timed bombs wait.
    void update(float pElapsed) override;
    /// No fuse, countdown or wave of the old world reaches the next one.
    void clear() override;

    /// The lines of the developers' "Behaviours" page that tell of blasts.
    std::vector<DebugLine> debug() const;
    bool hasWork() const { return !delayedBombs.empty() || !timedBombs.empty() || !pixels_to_update.empty(); }

private:
    void UpdateDirty(float pElapsed) override;
    void burnFuses();
    void countDownTimedBombs(float pElapsed);
    void forgetWave();
    void fadeGlare();

    ColorArray colorValues;
    float timer = 0;
    /// The tiles that the current wave has reached.
    TileDictionary bombDict;
    std::vector<WorldTile*> nextWave;
    std::vector<WorldTile*> delayedBombs;
    std::vector<WorldTile*> timedBombs;
    std::vector<WorldTile*> tilesToRemove;
};
