// The eight timed processes by which the land changes on its own: roads decay, trees and grass spread, water fills
// pits, fire burns, its marks fade, shores erode and animals appear.
#pragma once

#include "world/WorldTimer.h"
#include "world/tiles/TileDictionary.h"

#include <array>

class BaseSimObject;

class WorldBehaviours {
public:
    WorldBehaviours();

    void update(float pElapsed);
    void clear();

    /// Sorts a tile that has changed into or out of the water, grass and fire processes.
    void checkTile(WorldTile& pTile);
    /// The tile's burn mark will fade.
    void addBurnedTile(WorldTile& pTile) { burnedTiles.add(pTile); }

    // The fire and burn overlays are shown only while these hold tiles.
    const TileDictionary& burning() const { return burningTiles; }
    const TileDictionary& burned() const { return burnedTiles; }
    /// What the water fills and where the grass may grow.
    const TileDictionary& waterTiles() const { return pits; }
    const TileDictionary& soilTiles() const { return bareSoil; }

private:
    struct WorldBehaviour {
        void (WorldBehaviours::*action)();
        WorldTimer timer;
    };

    // These go through all the tiles that they act on (WorldBehaviours.cpp).
    void updateWater();
    void updateGrass();
    void updateFire();
    void updateBurnedTiles();

    // These try a few places by chance, and so cost the same on any map (SampledBehaviours.cpp).
    void updateZones();
    void growTrees();
    void updateErrosion();
    void updateAnimalSpawn();

    std::array<WorldBehaviour, 8> behaviours;

    TileDictionary pits;
    TileDictionary bareSoil;
    TileDictionary burningTiles;
    TileDictionary burnedTiles;
    /// The zone in which trees were last tried.
    int indexZones = 0;

    // Kept for their memory.
    std::vector<WorldTile*> chosenTiles;
    std::vector<BaseSimObject*> nearbyCreatures;
};
