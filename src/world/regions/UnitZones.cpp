/*
 * Rebuilds the lists of creatures, objects and docks from the world's own lists on a timer. Each
 * pass first empties what the one before filled, then enters living creatures that have a kingdom,
 * then living buildings. The tiles and chunks touched are remembered by plain pointer, so clear
 * has to run while they still exist. The music counters are renewed in the same pass.
 */
#include "world/regions/UnitZones.h"

#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Docks.h"
#include "creatures/Actor.h"
#include "platform/core/Time.h"
#include "render/sound/MusicMan.h"
#include "world/MapBox.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"

namespace {

constexpr float REBUILD_SECONDS = 1;

} // namespace

void UnitZones::update() {
    if (countdownFires(timer, Time::FIXED_STEP, REBUILD_SECONDS)) recalc();
}

void UnitZones::recalc() {
    emptyLists();
    // Has to come before the buildings, as addBuilding counts the visible ones on top of these
    // figures.
    MusicMan::counters = MusicCounters::ofWorld();
    for (const auto& actor : world().creaturesList) {
        if (actor->isAlive() && actor->kingdom) addUnit(*actor);
    }
    for (const auto& building : world().buildingsList) {
        if (building->isAlive()) addBuilding(*building);
    }
}

void UnitZones::clear() {
    emptyLists();
    MusicMan::counters = {};
}

// Only what the last pass filled: most of a large map is empty.
void UnitZones::emptyLists() {
    for (WorldTile* tile : tiles) tile->units.clear();
    tiles.clear();
    // Docks have no list of filled islands, so every island is visited.
    for (const auto& island : world().islandsCalculator->islands) island->docks.clear();
    for (MapChunk* chunk : chunks) chunk->clearObjects();
    chunks.clear();
}

void UnitZones::addUnit(Actor& pActor) {
    WorldTile& tile = *pActor.currentTile;
    // Asked before the creature is added: a tile is noted at its first creature only, and so
    // appears once however many stand on it.
    if (tile.units.empty()) tiles.push_back(&tile);
    tile.units.emplace_back(pActor);
    addToChunk(*tile.chunk, pActor);
}

void UnitZones::addBuilding(Building& pBuilding) {
    if (pBuilding._is_visible) MusicMan::counters.count(pBuilding);
    if (pBuilding.stats->docks) addDocks(pBuilding);
    addToChunk(*pBuilding.currentTile->chunk, pBuilding);
}

/// A dock serves the body of water of its first launch tile. Until it has found one, no boat can call there.
void UnitZones::addDocks(Building& pBuilding) {
    Docks* docks = pBuilding.getComponent<Docks>();
    if (!docks || docks->tiles_water.empty()) return;
    if (TileIsland* island = docks->tiles_water.front()->island()) island->docks.emplace_back(*docks);
}

void UnitZones::addToChunk(MapChunk& pChunk, BaseSimObject& pObject) {
    const bool wasEmpty = pChunk.objectsByKingdom().empty();
    pChunk.addObject(pObject);
    // Looks again after adding, so that a chunk is noted only if the object really made its list
    // non-empty, and only the first time.
    if (wasEmpty && !pChunk.objectsByKingdom().empty()) chunks.push_back(&pChunk);
}
