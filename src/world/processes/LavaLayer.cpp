/*
 * Moves lava between neighbouring tiles in ticks and hardens what has grown thin. update sends
 * levels 2 and 3 to flow, which may pass one level on through moveLava, and lower levels to cool.
 * Both use lavaTick, but in opposite ways: flow counts it down as a wait, cool counts it up as an
 * age, so moveLava zeroes it on both tiles. Tiles that have stopped being lava are dropped after
 * the pass.
 */
#include "world/processes/LavaLayer.h"

#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "render/layers/PixelFlashEffects.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/WorldTimer.h"
#include "world/tiles/TileTypeShortcut.h"

namespace {

constexpr float TICK_SECONDS = 0.1f;
constexpr int MAX_LAVA_LEVEL = 3;
constexpr int LOWEST_FLOWING_LEVEL = 2;
constexpr int TICKS_WAITED_WHEN_DAMMED = 30;
// Both marks count from the same zero, as cool does not reset the counter: at 0.1 seconds a tick,
// crust comes after about 5.1 seconds and rock 5 seconds later.
constexpr int TICKS_UNTIL_CRUST = 51;
constexpr int TICKS_UNTIL_ROCK = 101;
constexpr float BUILDING_DAMAGE = 10;
constexpr float FLARE_CHANCE = 0.005f;
constexpr int FLOW_FLASH_STEPS = 10;

// Valid for levels 0 to 3 only. moveLava keeps to this by lowering only levels above 0 and raising
// only levels below 3.
const TileType& lavaOfLevel(int pLevel) {
    using namespace TileTypeShortcut;
    return *std::array{lava0, lava1, lava2, lava3}[pLevel];
}

void changeLavaTile(WorldTile& pTile, const TileType& pType) {
    if (&pTile.Type() != &pType) world().terraformTile2(pTile, pType, *TerraformPreset::lavaDamage);
}

void cool(WorldTile& pTile) {
    ++pTile.lavaTick;
    if (pTile.Type().lavaLevel > 0) {
        if (pTile.lavaTick >= TICKS_UNTIL_CRUST) changeLavaTile(pTile, *TileTypeShortcut::lava0);
    } else if (pTile.lavaTick >= TICKS_UNTIL_ROCK) {
        changeLavaTile(pTile, *TileTypeShortcut::hills);
    }
}

void singe(WorldTile& pTile) {
    if (pTile.Type().lava) return;
    if (pTile.Type().frozen) {
        world().unfreezeTile(pTile);
    } else {
        pTile.setFire();
    }
}

/// The drawing order stands for height: water lies lowest, then land, then lava, and hills above them all.
bool canFlow(const TileType& pFrom, const TileType& pInto) {
    return pInto.z <= pFrom.z && pInto.lavaLevel < MAX_LAVA_LEVEL;
}

} // namespace

void LavaLayer::addLava(WorldTile& pTile, const TileType& pType) {
    if (pTile.Type().lavaLevel >= MAX_LAVA_LEVEL) return;
    // Has to be asked before terraformTile2 replaces the type.
    if (pTile.Type().explodable && pTile.Type().burnable) stopLavaUpdate = true;
    pTile.setFire();
    world().terraformTile2(pTile, pType, *TerraformPreset::lavaDamage);
    tiles.add(pTile);
}

void LavaLayer::loadLavaTile(WorldTile& pTile) {
    pTile.lavaTick = 0;
    tiles.add(pTile);
}

void LavaLayer::putOut(WorldTile& pTile) {
    world().increaseTile(pTile);
}

void LavaLayer::removeLava(WorldTile& pTile) {
    world().decreaseTile(pTile);
}

void LavaLayer::update(float pElapsed) {
    if (tiles.empty() || world().isPaused() || !countdownFires(timer, pElapsed, TICK_SECONDS)) return;

    // Tiles that the lava reaches meanwhile join at the end, and wait for the next pass.
    stopLavaUpdate = false;
    for (int i = 0, count = tiles.Count(); i < count && !stopLavaUpdate; ++i) {
        WorldTile& tile = tiles[i];
        // The tile may have changed since it was listed. Zeroing the counter lets lava that
        // returns start afresh.
        if (!tile.Type().lava) {
            tile.lavaTick = 0;
            continue;
        }
        // At ten ticks a second this comes to about 100 damage a second.
        if (tile.building && tile.building->stats->affectedByLava) tile.building->getHit(BUILDING_DAMAGE);
        if (tile.Type().lavaLevel >= LOWEST_FLOWING_LEVEL) {
            flow(tile);
        } else {
            cool(tile);
        }
    }

    for (int i = tiles.Count() - 1; i >= 0; --i) {
        if (!tiles[i].Type().lava) tiles.remove(tiles[i]);
    }
}

void LavaLayer::flow(WorldTile& pTile) {
    if (pTile.lavaTick > 0) {
        --pTile.lavaTick;
        return;
    }
    // An even chance per tick, so lava that is not waiting tries to move about every 0.2 seconds.
    if (Toolbox::randomBool()) moveLava(pTile);
    // moveLava sets neighbours alight; should that lead to addLava on an explosive, the tile does
    // nothing more in this pass.
    if (stopLavaUpdate) return;
    // 0.005 a tick makes about one flare in 20 seconds.
    if (pTile.flash_state <= 0 && Toolbox::randomChance(FLARE_CHANCE)) pTile.setFire(/*pForce=*/true);
}

void LavaLayer::moveLava(WorldTile& pTile) {
    ListExtensions::ShuffleOne(pTile.neighbours);
    WorldTile* target = nullptr;
    for (WorldTile* neighbour : pTile.neighbours) {
        // Reaches all neighbours, also those that the lava cannot enter. It comes before canFlow
        // because thawing may change the type.
        singe(*neighbour);
        if (!canFlow(pTile.Type(), neighbour->Type())) continue;
        // The comparison is strict, so among equally low neighbours the first one wins; the
        // shuffle above varies which that is.
        if (!target || neighbour->Type().z < target->Type().z) target = neighbour;
    }
    if (!target) {
        // With no way out the tile rests for 30 ticks, about 3 seconds, before it tries its
        // neighbours again.
        pTile.lavaTick = TICKS_WAITED_WHEN_DAMMED;
        return;
    }

    if (pTile.Type().lavaLevel > 0) changeLavaTile(pTile, lavaOfLevel(pTile.Type().lavaLevel - 1));
    // One level leaves and one arrives: level 3 beside bare ground becomes 2 and 1. A negative
    // level counts as 0.
    changeLavaTile(*target, lavaOfLevel(std::max(target->Type().lavaLevel, 0) + 1));
    pTile.lavaTick = 0;
    loadLavaTile(*target);
    world().flashEffects->flashPixel(*target, FLOW_FLASH_STEPS);
}
