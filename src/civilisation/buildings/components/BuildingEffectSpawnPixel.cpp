/*
 * Throws up one pixel from the building's tile each time its countdown fires, with a random force
 * and lift. The interval, the kind of pixel and its starting height come from the building's
 * template, so one component serves different spouting buildings.
 */
#include "civilisation/buildings/components/BuildingEffectSpawnPixel.h"

#include "civilisation/buildings/Building.h"
#include "powers/FallingPixels.h"
#include "world/MapBox.h"

namespace {

constexpr float FORCE_MIN = 0.2f;
constexpr float FORCE_MAX = 0.5f;
constexpr float LIFT_MIN = 0.5f;
constexpr float LIFT_MAX = 1;

} // namespace

void BuildingEffectSpawnPixel::update(float pElapsed) {
    const BuildingAsset& stats = *building.stats;
    if (!countdownFires(spawnPixelTimer, pElapsed, stats.spawnPixelInterval)) return;
    const float force = Toolbox::randomFloat(FORCE_MIN, FORCE_MAX);
    const float lift = Toolbox::randomFloat(LIFT_MIN, LIFT_MAX);
    world().fallingPixels->spawnBurstPixel(*building.currentTile, stats.spawnPixelType, force, lift, true,
                                           stats.spawnPixelStartZ, true);
}
