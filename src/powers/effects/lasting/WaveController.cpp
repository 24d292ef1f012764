/*
 * Tries a random tile of a random zone every 0.2 seconds of unpaused time and places a wave there
 * if it is water. Waves already placed are updated first, in a pause too.
 */
#include "powers/effects/lasting/WaveController.h"

#include "world/MapBox.h"
#include "world/WorldTimer.h"
#include "world/tiles/ZoneCalculator.h"

namespace {

constexpr EffectTemplate WAVE{
    .id = "wave", .make = makeEffect<Wave>, .frameTime = 0.19f, .pixelSize = 0.25f, .layer = SortingLayer::Ground};
constexpr float SPAWN_SECONDS = 0.2f;

template <class List>
auto& pickFrom(const List& pList) {
    return *pList[Toolbox::cosmeticRandom.range(0, countOf(pList))];
}

} // namespace

void Wave::place(WorldTile& pTile) {
    setTile(pTile);
    timer = TILE_SECONDS;
}

void Wave::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    // The base update may just have ended the wave, and one that has ended must not step on to
    // another tile.
    if (isKilled() || !countdownFires(timer, pElapsed, TILE_SECONDS)) return;
    // At the top edge there is no tile above, and the wave keeps the one it has.
    if (tile && tile->tile_up) tile = tile->tile_up;
}

WaveController::WaveController() : BaseEffectController(WAVE) {}

void WaveController::update(float pElapsed) {
    updateChildren(pElapsed);
    if (!world().isPaused() && countdownFires(timer, pElapsed, SPAWN_SECONDS)) spawn();
}

void WaveController::spawn() {
    const auto& zones = world().zoneCalculator->zones;
    if (zones.empty()) return;
    const TileZone& zone = pickFrom(zones);
    // Zones without water are given up early. In a mixed zone the tile picked may still be land,
    // and then no wave rises until a later try.
    if (zone.tilesWithWater == 0) return;
    WorldTile& tile = pickFrom(zone.tiles);
    if (tile.Type().layerType == TileLayerType::Water) spawnNew<Wave>().place(tile);
}

void WaveController::checkTile(const WorldTile& pTile, int pRadius) {
    if (BaseEffect* wave = findNear(pTile, pRadius)) wave->kill();
}
