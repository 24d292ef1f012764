/*
 * Spawns smoke at the top of the building's sprite, at an interval set by its template.
 */
#include "civilisation/buildings/components/BuildingSmokeEffect.h"

#include "civilisation/buildings/Building.h"
#include "platform/core/Time.h"
#include "platform/graphics/Sprite.h"
#include "render/decor/GlowParticles.h"
#include "world/MapBox.h"
#include "world/WorldTimer.h"

void BuildingSmokeEffect::update(float /*pElapsed*/) {
    const Sprite* sprite = building.spriteRenderer.sprite;
    // These tests come before the countdown, so the timer stands still while the building is under
    // construction.
    if (!building.stats->smoke || building.data.underConstruction || !sprite) return;
    // By the frame time: a faster world does not smoke more.
    if (!countdownFires(smokeTimer, Time::deltaTime, building.stats->smokeInterval)) return;
    // Uses the resting scale, so smoke starts at full height even during a tween.
    const Vec2 top = Vec2(building.currentTile->pos()) + Vec2(0, sprite->size().y * Building::defaultScale.y);
    world().particlesSmoke->spawn(top.x, top.y, true);
}
