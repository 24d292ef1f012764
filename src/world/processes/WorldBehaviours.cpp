/*
 * Runs the timed processes and defines those that walk over whole sets of tiles. update advances
 * the timers and calls each process whose timer fires. checkTile keeps the sets for water, grass
 * and fire in step with a tile's present state, while burn marks come in through addBurnedTile and
 * leave when they have faded. Because a tile can change after it was sorted, the water, grass and
 * fire passes test it again before acting on it.
 */
#include "world/processes/WorldBehaviours.h"

#include "civilisation/WorldLaws.h"
#include "powers/ExplosionsEffects.h"
#include "render/decor/GlowParticles.h"
#include "render/layers/BurnedTilesLayer.h"
#include "render/layers/FireLayer.h"
#include "render/layers/PixelFlashEffects.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"

#include <algorithm>

namespace {

constexpr int PIT_STAYS_DRY_PERCENT = 30;

// Stages count passes of updateFire. A fire tries to spread at stages 10 to 19, and the step to 20
// puts it out.
constexpr int FIRE_SPREADS_FROM_STAGE = 10;
constexpr int FIRE_ENDS_AT_STAGE = 20;
constexpr int CATCH_FLASH_STEPS = 10;
constexpr int STAGES_BETWEEN_SPARKS = 15;
constexpr float SPARK_CHANCE = 0.1f;

void setMember(TileDictionary& pSet, WorldTile& pTile, bool pIsMember) {
    if (pIsMember) {
        pSet.add(pTile);
    } else {
        pSet.remove(pTile);
    }
}

bool isGrassAround(const WorldTile& pTile) {
    return std::any_of(pTile.neighbours.begin(), pTile.neighbours.end(),
                       [](const WorldTile* pNeighbour) { return pNeighbour->Type().grass; });
}

void spreadFire(const WorldTile& pFrom) {
    for (WorldTile* neighbour : pFrom.neighbours) {
        // The flash depends on setFire returning true, so a neighbour that passes the roll but
        // does not catch shows nothing.
        if (Toolbox::randomChance(neighbour->Type().fireChance) && neighbour->setFire()) {
            world().flashEffects->flashPixel(*neighbour, CATCH_FLASH_STEPS);
        }
    }
}

void throwSpark(const WorldTile& pTile) {
    // Of the stages 0 to 19, only 0 and 15 divide evenly by 15, so a fire has at most two chances
    // to throw a spark.
    if (pTile.building || pTile.data.fire_stage % STAGES_BETWEEN_SPARKS != 0) return;
    if (Toolbox::cosmeticRandom.value() < SPARK_CHANCE) world().particlesFire->spawn(pTile.posV3());
}

} // namespace

// Processes whose timers fire in the same update run in the order of this table.
WorldBehaviours::WorldBehaviours()
    : behaviours{{
          {&WorldBehaviours::updateZones, WorldTimer(0.05f)},
          {&WorldBehaviours::growTrees, WorldTimer(0.01f)},
          {&WorldBehaviours::updateWater, WorldTimer(0.2f)},
          {&WorldBehaviours::updateGrass, WorldTimer(1.1f)},
          {&WorldBehaviours::updateFire, WorldTimer(0.2f)},
          {&WorldBehaviours::updateBurnedTiles, WorldTimer(8)},
          {&WorldBehaviours::updateErrosion, WorldTimer(2.5f)},
          {&WorldBehaviours::updateAnimalSpawn, WorldTimer(2.5f)},
      }} {}

void WorldBehaviours::update(float pElapsed) {
    // The timers stand still too while the world is paused, so no time builds up to be caught up
    // on afterwards.
    if (!DebugConfig::isOn(DebugOption::SystemWorldBehaviours) || world().isPaused()) return;
    for (WorldBehaviour& behaviour : behaviours) {
        if (behaviour.timer.update(pElapsed)) (this->*behaviour.action)();
    }
}

void WorldBehaviours::clear() {
    // The tree cursor goes on where it was, also over the zones of a smaller map.
    const int cursor = indexZones;
    *this = WorldBehaviours();
    // A cursor past the end of the new zone list does no harm, since growTrees wraps it before
    // indexing: 500 over 100 zones goes on at 1.
    indexZones = cursor;
}

// Reads the tile as it is now, so it has to be called after the change and not before.
void WorldBehaviours::checkTile(WorldTile& pTile) {
    setMember(pits, pTile, pTile.Type().canBeFilled);
    setMember(bareSoil, pTile, pTile.Type().canGrowGreens);
    setMember(burningTiles, pTile, pTile.data.fire);
}

void MapBox::checkBehaviours(WorldTile& pTile) {
    behaviours->checkTile(pTile);
}

void WorldBehaviours::updateWater() {
    // Chosen first and filled afterwards, so that water advances by one tile at a time.
    chosenTiles.clear();
    for (WorldTile* tile : pits) {
        const bool isReached = tile->world_edge || tile->IsWaterAround();
        // A draw of 29 leaves the pit dry for this pass and 30 lets the water in. A pit that stays
        // dry gets a new draw next time.
        if (isReached && Toolbox::randomInt(0, 100) >= PIT_STAYS_DRY_PERCENT) chosenTiles.push_back(tile);
    }

    for (WorldTile* tile : chosenTiles) {
        // An explosion or a filling earlier in this loop may have changed the tile since it was
        // chosen.
        if (!tile->Type().canBeFilled) continue;
        if (tile->Type().explodableByWater) {
            world().explosionLayer->explodeBomb(*tile);
        } else {
            world().setWater(*tile);
        }
    }
}

void WorldBehaviours::updateGrass() {
    if (!world().worldLaws->world_law_grow_grass.boolVal) return;
    for (WorldTile* tile : bareSoil) {
        // Burnt ground waits until updateBurnedTiles has brought its stages down to zero.
        if (!tile->Type().canGrowGreens || tile->burned_stages > 0) continue;
        if (!isGrassAround(*tile) || Toolbox::randomBool()) continue;
        // Only passes that found grass nearby and won the coin toss count down. From 2, two such
        // passes lower the counter and the third grows the grass.
        if (tile->grassTicksBeforeGrowth > 0) {
            --tile->grassTicksBeforeGrowth;
        } else {
            world().growGreens(*tile);
        }
    }
}

void WorldBehaviours::updateFire() {
    for (WorldTile* tile : burningTiles) {
        // A fire that was put out stays in the set until its tile is redrawn.
        if (!tile->data.fire) continue;
        if (tile->data.fire_stage >= FIRE_SPREADS_FROM_STAGE) spreadFire(*tile);
        throwSpark(*tile);

        ++tile->data.fire_stage;
        world().setTileDirty(*tile);
        world().fireLayer->setTileDirty(*tile);
        if (tile->data.fire_stage >= FIRE_ENDS_AT_STAGE) tile->stopFire(/*pByItself=*/true);
    }
}

void WorldBehaviours::updateBurnedTiles() {
    // Backwards, since the last tile takes the place of one that leaves.
    for (int i = burnedTiles.Count() - 1; i >= 0; --i) {
        WorldTile& tile = burnedTiles[i];
        // A mark does not begin to fade while its tile still burns.
        if (tile.data.fire) continue;
        tile.burned_stages = std::max(tile.burned_stages - 1, 0);
        world().burnedLayer->setTileDirty(tile);
        if (tile.burned_stages == 0) burnedTiles.remove(tile);
    }
}
