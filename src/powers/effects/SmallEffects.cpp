/*
 * Fades small effects step by step and ends them when nothing is left to see; a spark shrinks from
 * 0.25 to 0 in 1.25 seconds.
 */
#include "powers/effects/SmallEffects.h"

#include "world/MapBox.h"
#include "world/WorldTimer.h"

namespace {

constexpr float PARTICLE_SCALE = 0.25f;
constexpr float PARTICLE_SHRINK_SPEED = 0.2f;

constexpr float SMOKE_STEP_SECONDS = 0.01f;
constexpr float SMOKE_FADE_STEP = 0.01f;
constexpr float SMOKE_GROWTH_STEP = 0.03f;
constexpr float SMOKE_MAX_SCALE = 4;
constexpr float SMOKE_WIND_SHARE = 0.5f;

} // namespace

void StatusParticle::spawnParticle(Vec3 pPosition, Color pColor) {
    prepare(pPosition, 0, PARTICLE_SCALE);
    spriteRenderer.color = pColor;
}

void StatusParticle::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    setScale(scale - PARTICLE_SHRINK_SPEED * pElapsed);
    if (scale <= 0) kill();
}

void Smoke::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    // An update fades the puff by one step at most, however long it lasted. From an alpha of 1
    // that takes about 100 steps, in which the scale grows by about 3.
    if (!countdownFires(timer_scale, pElapsed, SMOKE_STEP_SECONDS)) return;
    setAlpha(alpha - SMOKE_FADE_STEP);
    if (alpha <= 0) return kill();
    if (scale < SMOKE_MAX_SCALE) setScale(scale + SMOKE_GROWTH_STEP);
    spriteRenderer.position += Vec3(world().wind_direction * SMOKE_WIND_SHARE, 0);
}
