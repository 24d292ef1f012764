/*
 * Carries out what happens to one tile, such as changes of type, fire, acid and growth, and passes
 * it on to the zone, the world and the layers that draw it. `setTileType` is the centre: it keeps
 * the zone's lists in step and puts out fire. Fire and acid ask the world to lower the tile, which
 * can change `type` midway, so the code reads it afresh. `clear` goes round `setTileType` and
 * writes the type directly.
 */
#include "world/tiles/WorldTile.h"

#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "powers/ExplosionsEffects.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/decor/GlowParticles.h"
#include "render/layers/BurnedTilesLayer.h"
#include "render/layers/FireLayer.h"
#include "render/layers/PixelFlashEffects.h"
#include "world/MapBox.h"
#include "world/processes/RoadsCalculator.h"
#include "world/processes/WorldBehaviours.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

#include <algorithm>

namespace {

constexpr int LATEST_FIRST_FIRE_STAGE = 4;
constexpr int GRASS_TICKS_AFTER_FIRE = 20;
constexpr int BURN_MARK_SPREAD = 10;
constexpr float ACID_SMOKE_CHANCE = 0.2f;
constexpr float ACID_DAMAGE = 20;
constexpr int ACID_RADIUS = 2;
constexpr int VISITS_PER_SEED = 6;
constexpr int GRASS_FLASH = 20;

} // namespace

// The order matters: the zone needs the old type to unfile the tile, and `stopFire` runs before
// `type` changes, so the old type decides whether a burn mark is left. Setting the same type again
// skips the zone but still restores health and puts out fire.
void WorldTile::setTileType(const TileType& pType) {
    if (type != &pType) zone->retypeTile(*this, type, pType);
    health = DEFAULT_HEALTH;
    if (data.fire) stopFire();
    type = &pType;
    world().setTileDirty(*this);
    if (type->explodableTimed) world().explosionLayer->addTimedTnt(*this);
}

TileIsland* WorldTile::island() const {
    return region ? region->island : nullptr;
}

bool WorldTile::isSameIsland(const WorldTile& pOther) const {
    // Two tiles without a region count as the same island; one with and one without do not.
    if (!region || !pOther.region) return region == pOther.region;
    return region->island == pOther.region->island;
}

bool WorldTile::IsWaterAround() const {
    return std::any_of(neighbours.begin(), neighbours.end(),
                       [](const WorldTile* pTile) { return pTile->type->layerType == TileLayerType::Water; });
}

bool WorldTile::IsTypeAround(const TileType& pType) const {
    return std::any_of(neighbours.begin(), neighbours.end(),
                       [&](const WorldTile* pTile) { return pTile->type == &pType; });
}

bool WorldTile::isGoodForBoat() const {
    const auto isWater = [](const WorldTile* pTile) { return pTile->type->layerType == TileLayerType::Water; };
    return isWater(this) && std::all_of(neighboursAll.begin(), neighboursAll.end(), isWater);
}

bool WorldTile::canBuildOn(const BuildingAsset& pTemplate) const {
    // Lava is liquid too, so a template needs `canBePlacedOnWater` there, besides being unaffected
    // by lava.
    if (type->liquid && !pTemplate.canBePlacedOnWater) return false;
    if (data.fire && pTemplate.burnable) return false;
    if (type->lava && pTemplate.affectedByLava) return false;
    if (type->rocks && !pTemplate.canBePlacedOnRocks) return false;

    if (pTemplate.ignoreBuildings || !building || building->isRuin()) return true;
    const bool givesWay = building->city || building->stats->ignoredByCities;
    // Only a strictly lower priority gives way: 1 yields to 2, but 2 does not yield to 2.
    return givesWay && building->stats->priority < pTemplate.priority;
}

// Force overrides the need for burnable ground and can light a burning tile again, but liquids
// still refuse. Explosives go off even where the tile then does not catch fire.
bool WorldTile::setFire(bool pForce) {
    if (type->explodable) world().explosionLayer->explodeBomb(*this);
    if (type->liquid) return false;
    const bool lightsBuilding = building && building->isBurnable();
    if (!pForce && !lightsBuilding && (!type->burnable || data.fire)) return false;

    if (lightsBuilding) building->setOnFire();
    // Comes before the lowering below, which turns fireworks into sand.
    if (type == TileTypeShortcut::fireworks) world().stackEffects->spawnFireworks(*this, 0.05f);
    data.fire_stage = Toolbox::randomInt(0, LATEST_FIRST_FIRE_STAGE + 1);
    if (type->burnable) world().decreaseTile(*this);
    // Counted only now, since the change of type has put out any fire that burned here before.
    if (!data.fire) ++zone->tilesOnFire;
    data.fire = true;
    world().setTileDirty(*this);
    world().fireLayer->setTileDirty(*this);

    // Reads the type that the first lowering left: grass_flowers has become grass and now goes on
    // to soil, while plain grass is soil already.
    if (type->grass || type->frozen) world().decreaseTile(*this);
    return true;
}

void WorldTile::stopFire(bool pByItself) {
    if (data.fire) --zone->tilesOnFire;
    data.fire = false;
    data.fire_stage = 0;
    world().setTileDirty(*this);
    setBurned();
    world().fireLayer->setTileDirty(*this);
    if (pByItself) grassTicksBeforeGrowth = GRASS_TICKS_AFTER_FIRE;
}

void WorldTile::setBurned(int pStages) {
    if (!type->canBeBurned) return;
    // With -1 the mark starts somewhere from 20 to 30 stages.
    burned_stages = pStages == -1 ? TileType::BURNED_STAGES - Toolbox::randomInt(0, BURN_MARK_SPREAD) : pStages;
    world().burnedLayer->setTileDirty(*this);
    world().behaviours->addBurnedTile(*this);
}

void WorldTile::removeBurn() {
    if (burned_stages == 0) return;
    burned_stages = 0;
    world().burnedLayer->setTileDirty(*this);
}

void WorldTile::setAcid() {
    if (Toolbox::cosmeticRandom.value() <= ACID_SMOKE_CHANCE) {
        world().particlesSmoke->spawn(posV3());
    }

    // A living building that withstands acid shields the ground under it as well, but not the
    // creatures around: both kill ranges below run either way.
    const bool isShielded = building && building->isAlive() && !building->stats->affectedByAcid;
    if (!isShielded) {
        if (building) building->getHit(ACID_DAMAGE);
        if (type->decreaseTo) world().terraformTile2(*this, *type->decreaseTo, *TerraformPreset::destroy);
    }
    world().conwayLayer->checkKillRange(pos(), ACID_RADIUS);
    world().checkKillRange(pos(), ACID_RADIUS, AttackType::Acid);
}

void WorldTile::pollinate() {
    // Visits 1 to 5 only count. The sixth starts over at 0 and sows, and the seed is lost if the
    // chosen tile cannot grow flowers.
    if (++pollinated < VISITS_PER_SEED) return;
    pollinated = 0;

    WorldTile& sown = Toolbox::getRandomTileAround(*this);
    if (sown.type->canGrowFlowers) world().terraformTile2(sown, *sown.type->flowersType, *TerraformPreset::flash);
}

void WorldTile::removeGrass(bool pFlash) {
    if (pFlash) world().flashEffects->flashPixel(*this, GRASS_FLASH);
    world().removeGreens(*this);
}

void WorldTile::eatGreens(int pTicks) {
    removeGrass(true);
    grassTicksBeforeGrowth = pTicks;
}

void WorldTile::setRoad() {
    world().roadsCalculator->setDirty(*this);
}

// Passes no old type, so the zone must not hold this tile yet, or it would be filed and counted
// twice. `TileTypeShortcut::init` must have run, as deep_ocean is null before it.
void WorldTile::clear() {
    type = TileTypeShortcut::deep_ocean;
    zone->retypeTile(*this, nullptr, *type);
    data = {.tile_id = data.tile_id};

    // Afresh, so that their order does not depend on the last world.
    findNeighbours([](int pX, int pY) { return world().GetTile(pX, pY); });

    region = nullptr;
    roadIsland = nullptr;
    building = nullptr;
    buildingX = buildingY = 0;
    units.clear();
    targetedBy = nullptr;
    health = DEFAULT_HEALTH;
    grassTicksBeforeGrowth = pollinated = burned_stages = heat = lavaTick = 0;
    explosionWave = explosionPower = explosionFxStage = 0;
    delayedTimerBomb = -1;
    flash_state = 0;
    dirty = false;
}

WorldTile* Toolbox::getClosestTile(std::span<WorldTile* const> pTiles, const WorldTile& pTarget) {
    return nearest(pTiles, pTarget.pos(), [](const WorldTile* pTile) { return pTile; });
}
