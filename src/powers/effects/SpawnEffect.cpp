/*
 * Makes the creature on the first update that finds the arrival frame, then forgets the power, so
 * later updates on that frame make no second one.
 */
#include "powers/effects/SpawnEffect.h"

#include "powers/GodPower.h"
#include "world/MapBox.h"

namespace {

constexpr int ARRIVAL_FRAME = 14;

} // namespace

void SpawnEffect::setEvent(const GodPower& pPower, WorldTile& pTile) {
    power = &pPower;
    tile = &pTile;
}

void SpawnEffect::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    if (!power || spriteAnimation.currentFrameIndex != ARRIVAL_FRAME) return;
    world().createNewUnit(power->actorStatsId, tile, power->actorSpawnHeight);
    power = nullptr;
}
