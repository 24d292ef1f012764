/*
 * Adds heat to a tile and applies each effect whose mark the total exceeds, mildest first. addTile
 * climbs LADDER from the bottom on every call, so a tile that is still hot goes through the lower
 * rungs again with each new dose. update only cools: it takes one degree per tick from the listed
 * tiles and forgets those that reach zero, without undoing what the heat did.
 */
#include "world/processes/Heat.h"

#include "civilisation/buildings/Building.h"
#include "persistence/Achievements.h"
#include "powers/ExplosionsEffects.h"
#include "render/decor/GlowParticles.h"
#include "world/MapBox.h"
#include "world/WorldTimer.h"
#include "world/processes/LavaLayer.h"
#include "world/tiles/TileTypeShortcut.h"

namespace {

constexpr float SECONDS_PER_DEGREE = 1;

void shakeBuilding(const WorldTile& pTile) {
    if (pTile.building && pTile.building->isAlive()) pTile.building->getHit(0);
}

void scorch(WorldTile& pTile) {
    shakeBuilding(pTile);
    if (pTile.Type().layerType == TileLayerType::Water) {
        world().removeWater(pTile);
        world().particlesSmoke->spawn(pTile.posV3());
    }
    // The type is read anew, since removing water may have changed it.
    if (pTile.Type().frozen) world().unfreezeTile(pTile);
    pTile.setBurned();
    world().setTileDirty(pTile);
}

void ignite(WorldTile& pTile) {
    const TileType* type = &pTile.Type();
    if (type->burnable) {
        if (type == TileTypeShortcut::tnt || type == TileTypeShortcut::tnt_timed) {
            Achievements::unlock("achievementTntAndHeat");
        }
        pTile.setFire();
    }
    shakeBuilding(pTile);
    // The tile is set alight for its building even where the ground itself is not burnable.
    if (pTile.building) pTile.setFire();
}

void sterilise(WorldTile& pTile) {
    // Comes before the removal of life and the burning, and only while explosionWave is 0.
    if (pTile.Type().explodable && pTile.explosionWave == 0) world().explosionLayer->explodeBomb(pTile);
    world().removeLifeFromTile(pTile);
    if (pTile.building) pTile.setFire();
    if (pTile.Type().grass) world().decreaseTile(pTile);
}

void bakeSoil(WorldTile& pTile) {
    const TileType* type = &pTile.Type();
    if (type == TileTypeShortcut::soil || type == TileTypeShortcut::forest_soil)
        pTile.setTileType(*TileTypeShortcut::sand);
}

// Soil that bakeSoil turned into sand in the same call is melted here too.
void meltSand(WorldTile& pTile) {
    if (&pTile.Type() == TileTypeShortcut::sand) world().lavaLayer->addLava(pTile, *TileTypeShortcut::lava3);
}

void meltRock(WorldTile& pTile) {
    const TileType* type = &pTile.Type();
    if (type == TileTypeShortcut::mountains || type == TileTypeShortcut::hills)
        world().lavaLayer->addLava(pTile, *TileTypeShortcut::lava3);
}

/// Each rung finds the tile as the one before left it, so one blast can take grass all the way to lava.
struct Rung {
    int above;
    void (*apply)(WorldTile&);
};
// Has to stay in ascending order, because addTile stops at the first mark that is not exceeded.
constexpr Rung LADDER[] = {
    {5, scorch}, {10, ignite}, {20, sterilise}, {30, bakeSoil}, {100, meltSand}, {160, meltRock},
};

} // namespace

void Heat::addTile(WorldTile& pTile, int pHeat) {
    tiles.add(pTile);
    pTile.heat += pHeat;
    for (const Rung& rung : LADDER) {
        // The total must exceed the mark: 8 degrees plus 15 make 23, which scorches, ignites and
        // sterilises but does not bake. Exactly 20 would stop after ignite.
        if (pTile.heat <= rung.above) break;
        rung.apply(pTile);
    }
}

void Heat::update(float pElapsed) {
    if (tiles.empty() || !countdownFires(tickTimer, pElapsed, SECONDS_PER_DEGREE)) return;

    // Backwards, since the last tile takes the place of one that leaves.
    for (int i = tiles.Count() - 1; i >= 0; --i) {
        WorldTile& tile = tiles[i];
        // A tile at 23 degrees leaves after 23 ticks. The floor of 0 lets a tile that was listed
        // without heat leave at the next tick.
        tile.heat = std::max(tile.heat - 1, 0);
        if (tile.heat == 0) tiles.remove(tile);
    }
}
