/*
 * Creates a creature on the building's tile at intervals while fewer than five are counted, and
 * lowers the count through a callback when one dies.
 */
#include "civilisation/buildings/components/UnitSpawner.h"

#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "world/MapBox.h"

namespace {

constexpr int UNITS_LIMIT = 5;
constexpr float SPAWN_SECONDS = 10;

} // namespace

void UnitSpawner::update(float pElapsed) {
    // The countdown runs even when the building is full.
    if (!countdownFires(spawnTimer, pElapsed, SPAWN_SECONDS) || units_current >= UNITS_LIMIT) return;
    if (Actor* unit = world().createNewUnit(building.stats->spawnUnits_asset, building.currentTile))
        setUnitFromHere(*unit);
}

void UnitSpawner::setUnitFromHere(Actor& pActor) {
    pActor.setHomeBuilding(&building);
    // A handle, since the creature may outlive its spawner.
    pActor.callbacks_on_death.emplace_back([spawner = Handle(*this)](Actor&) {
        if (spawner) --spawner->units_current;
    });
    ++units_current;
}
