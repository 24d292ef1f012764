/*
 * Sets a building up from its template, steps it, and handles its construction, upgrades and
 * owners. `setBuilding` comes first: it settles the record, the template, the ground and the look,
 * then adds the components, each of which wakes the building. `AwakeBuildings` then calls `update`
 * until `isIdle` holds, so whatever starts something new has to call `wake`. Changes of template
 * go through `setTemplate`, which keeps the record and the current stats in step with it.
 */
#include "civilisation/buildings/Building.h"

#include "civilisation/buildings/AwakeBuildings.h"
#include "civilisation/buildings/components/Beehive.h"
#include "civilisation/buildings/components/BuildingEffectSpawnPixel.h"
#include "civilisation/buildings/components/BuildingFruitGrowth.h"
#include "civilisation/buildings/components/BuildingSmokeEffect.h"
#include "civilisation/buildings/components/BuildingTower.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/buildings/components/IceTower.h"
#include "civilisation/buildings/components/UnitSpawner.h"
#include "civilisation/buildings/components/Wheat.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/specials/TumorBuilding.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

#include <algorithm>

namespace {

/// The strike that goes beyond this finishes the building.
constexpr int FULL_PROGRESS = 10;
// The finished building springs up from a quarter of its height.
constexpr float FINISHED_GROWS_FROM = 0.25f;
/// How far from docks their builder may stand on the shore.
constexpr float DOCK_WORK_DISTANCE = 7;

// Rises for as long as the program runs, so no two buildings share a serial.
uint64_t buildingsMade = 0;

} // namespace

Building::Building() : BaseSimObject(MapObjectType::Building, data, data.alive), serial(buildingsMade++) {}

Building::~Building() = default;

void Building::setBuilding(WorldTile& pTile, const BuildingAsset& pTemplate, const BuildingData* pData) {
    currentTile = &pTile;
    currentPosition = pTile.posV3();
    spriteAnimation.create();
    doorTile = pTile.tile_down ? pTile.tile_down : &pTile;

    // The saved record has to be in place before `setTemplate`, which writes the template's name
    // into it.
    if (pData) data = *pData;
    setTemplate(pTemplate);
    // Needs the stats that `setTemplate` has just worked out, for the starting health.
    if (!pData) newRecord();
    // A record starts as under construction, but trees, deposits and the like have no builders and
    // stand complete at once.
    if (!stats->cityBuilding) data.underConstruction = false;
    haveResources = stats->resourceType != ResourceType::None;
    // A city building that is dead and names no city was abandoned before it was saved. It has no
    // zones yet at this point; `fillTiles` files it in them.
    if (stats->cityBuilding && !data.alive && data.cityID.empty()) makeAbandoned();

    fillTiles();
    showFirstSprite(pData != nullptr);
    addComponents();
}

// For new buildings alone: a loaded deposit keeps what was left in it.
void Building::newRecord() {
    data.objectID = Toolbox::generateID();
    data.mainX = currentTile->x;
    data.mainY = currentTile->y;
    data.health = curStats.health;
    if (stats->resourceType == ResourceType::Stone) data.resourceInventory.stone = stats->resourceAmount;
    if (stats->resourceType == ResourceType::Ore) data.resourceInventory.ore = stats->resourceAmount;
    if (stats->resourceType == ResourceType::Gold) data.resourceInventory.gold = stats->resourceAmount;
}

// A template that names no kingdom leaves the present owner. Health is not touched, so a caller
// that wants it full sets it afterwards.
void Building::setTemplate(const BuildingAsset& pTemplate) {
    stats = &pTemplate;
    data.templateID = pTemplate.name;
    if (!pTemplate.kingdom.empty()) setKingdom(world().kingdoms->getHidden(pTemplate.kingdom));
    updateStats();
}

void Building::updateStats() {
    statsDirty = false;
    curStats.clear();
    curStats.addStats(stats->baseStats);
}

void Building::addComponents() {
    if (stats->smoke) addComponent<BuildingSmokeEffect>();
    if (stats->spawnPixel) addComponent<BuildingEffectSpawnPixel>();
    if (stats->race == RaceID::Tumor) addComponent<TumorBuilding>();
    if (stats->resourceType == ResourceType::Wheat) addComponent<Wheat>();
    if (stats->resourceType == ResourceType::Fruits) addComponent<BuildingFruitGrowth>();
    if (stats->iceTower) addComponent<IceTower>();
    if (stats->spawnUnits) addComponent<UnitSpawner>();
    if (stats->beehive) addComponent<Beehive>();
    if (stats->docks) addComponent<Docks>();
    if (stats->tower) addComponent<BuildingTower>();
}

void Building::markComponentsDestroyed() {
    for (const auto& component : components) component->markDestroyed();
}

void Building::update(float pElapsed) {
    updateShake(pElapsed);
    // A squash or shrink that is under way must run out first, or each step would start it afresh.
    if ((onDestroy || onRemove) && !curTween.isRunning()) updateTweens();
    updateScale(pElapsed);
    // Shaking, collapsing and springing up go on in a paused world; components, fire and the
    // gathering timer wait.
    if (world().isPaused()) return;

    if (data.alive) {
        // By index: a component can change the building's look, and an animated look brings a component of its own.
        for (size_t i = 0; i < components.size(); ++i) components[i]->update(pElapsed);
    }
    if (timerShakeResource > 0) timerShakeResource -= pElapsed;
    if (isBurning() && fireTimer.update(pElapsed)) updateFire();
}

// Has to cover everything that `update` carries forward, or a building would fall asleep halfway
// through it. Components of a dead building do not count, as they are no longer stepped, and one
// without components can sleep.
bool Building::isIdle() const {
    if (shakeTimer > 0 || changeShakeOffset || tween_active) return false;
    if (onDestroy || onRemove || isBurning() || timerShakeResource > 0) return false;
    return !data.alive ||
           std::all_of(components.begin(), components.end(), [](const auto& pEach) { return pEach->isIdle(); });
}

void Building::wake() {
    world().awakeBuildings->add(*this);
}

void Building::updateBuild(int pAmount) {
    startShake();
    // With strikes of 1, the tenth brings the progress to 10 and the building is still unfinished;
    // the eleventh finds 10 greater than 9 and completes it.
    if (data.progress <= FULL_PROGRESS - pAmount) {
        data.progress += pAmount;
        bump();
        return;
    }
    data.progress = FULL_PROGRESS;
    data.underConstruction = false;
    setSpriteMain(false);
    setScaleTween(FINISHED_GROWS_FROM);
}

bool Building::canBeUpgraded() const {
    return !data.underConstruction && data.alive && !onRemove && stats->canBeUpgraded;
}

void Building::upgradeBulding() {
    if (!canBeUpgraded()) return;
    const BuildingAsset& next = *stats->upgradeTemplate;
    // An equal footprint needs no check, as the building already holds that ground.
    if (next.fundament != stats->fundament && !checkTilesForUpgrade(next)) return;

    // The building keeps its place among those of its type, where the first counts for more than the rest.
    const bool changesType = city && next.kind != stats->kind;
    // Taken off while `stats` still gives the old kind, and put back once it gives the new one.
    if (changesType) city->setBuildingDictType(*this, false);
    setTemplate(next);
    if (changesType) city->setBuildingDictType(*this, true);
    data.health = curStats.health;
    setSpriteMain();
    // Claims the new footprint; buildings that the check found to give way are removed here.
    fillTiles();
}

WorldTile* Building::getConstructionTile() {
    if (!stats->docks) return Toolbox::getRandom(tiles);
    std::vector<WorldTile*> shore;
    getConstructionTiles(shore);
    return Toolbox::getRandom(shore);
}

void Building::getConstructionTiles(std::vector<WorldTile*>& pShore) const {
    pShore.clear();
    const auto search = [&](const TileZone& pZone) {
        // Without the first test, docks that belong to no city would accept zones that belong to
        // none.
        if (!pZone.city || pZone.city != city) return;
        for (WorldTile* tile : pZone.tiles) {
            if (tile->Type().ground && Toolbox::DistTile(*tile, *currentTile) <= DOCK_WORK_DISTANCE) {
                pShore.push_back(tile);
            }
        }
    };
    search(*currentTile->zone);
    for (const TileZone* zone : currentTile->zone->neighboursAll) search(*zone);
}

// Keeps the lists of both kingdoms in step with the pointer. Null leaves the building without an
// owner.
void Building::setKingdom(Kingdom* pKingdom) {
    if (kingdom == pKingdom) return;
    if (kingdom) kingdom->removeBuilding(*this);
    kingdom = pKingdom;
    if (kingdom) kingdom->addBuilding(*this);
}

// Does not touch the city's own list; `leaveCity` takes the building off that before it calls
// this. With null the kingdom stays as it was, and the empty id marks the building as no city's in
// a save.
void Building::setCity(City* pCity) {
    city = pCity;
    data.cityID = pCity ? pCity->data.cityID : "";
    if (pCity) setKingdom(pCity->kingdom);
}
