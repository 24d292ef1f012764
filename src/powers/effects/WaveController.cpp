/*
 * Picks a random zone and then a random tile in it every 0.2 seconds while the world runs, and
 * starts a wave there if that tile is water. Waves already started are updated first, in a pause
 * too.
 */
#include "powers/effects/WaveController.h"

#include "world/MapBox.h"
#include "world/WorldTimer.h"
#include "world/tiles/ZoneCalculator.h"

namespace {

constexpr EffectTemplate WAVE{.id = "wave", .frameTime = 0.19f, .pixelSize = 0.25f, .layer = SortingLayer::Ground};
constexpr float SPAWN_SECONDS = 0.2f;

template <class List>
auto& pickFrom(const List& pList) {
    return *pList[Toolbox::cosmeticRandom.range(0, countOf(pList))];
}

} // namespace

WaveController::WaveController() : BaseEffectController(WAVE) {}

void WaveController::update(float pElapsed) {
    updateChildren(pElapsed);
    if (!world().isPaused() && countdownFires(timer, pElapsed, SPAWN_SECONDS)) spawn();
}

void WaveController::spawn() {
    const auto& zones = world().zoneCalculator->zones;
    if (zones.empty()) return;
    WorldTile& tile = pickFrom(pickFrom(zones).tiles);
    // A pick that lands on anything but water is dropped without a second try, so waves come less
    // often where there is little water.
    if (tile.Type().layerType == TileLayerType::Water) spawnNew().setTile(tile);
}

void WaveController::checkTile(const WorldTile& pTile, int pRadius) {
    if (BaseEffect* wave = findNear(pTile, pRadius)) wave->kill();
}
