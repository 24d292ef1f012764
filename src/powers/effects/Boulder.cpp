/*
 * Throws a ball down onto the map and lets it bounce until its force is spent. The base class
 * moves it, and each landing chooses between another bounce and the final explosion by the force
 * that is left. A bounce weakens that force and crushes the ground, while the explosion damages
 * the land and destroys the ball. Both show their effects through one method, which holds back
 * effects that follow too closely.
 */
#include "powers/effects/Boulder.h"

#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "powers/Brush.h"
#include "powers/GodPower.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/BlastEffects.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/tiles/TileType.h"
#include "world/tiles/WorldTile.h"

namespace {

constexpr float SPIN_MAX = 200;
constexpr float THROW_MAX = 3;
constexpr float DROP_HEIGHT = 50;
constexpr float DROP_FORCE = -6;
constexpr float FIRST_BOUNCE = 3;
constexpr float LAST_BOUNCE = 0.3f;
constexpr float WAVE_FROM_BOUNCE = 1.5f;
constexpr float WAVE_SPEED = 6;
constexpr float BOUNCE_LOSS = 0.7f;
constexpr float IMPACT_PAUSE = 0.8f;
constexpr float EFFECT_BELOW = 2;
constexpr int CRUSH_RADIUS = 5;
constexpr float PULL_SPEED = 0.5f;
constexpr int BLAST_RADIUS = 10;

} // namespace

void Boulder::create(bool pNewCreature) {
    Actor::create(pNewCreature);
    angleRotation = Toolbox::randomFloat(-SPIN_MAX, SPIN_MAX);
}

void Boulder::spawnOn(WorldTile& pTile, float /*pZHeight*/) {
    Actor::spawnOn(pTile, 0);
    dirX = Toolbox::randomFloat(-THROW_MAX, THROW_MAX);
    dirY = Toolbox::randomFloat(-THROW_MAX, THROW_MAX);
    addForce(dirX, dirY, currentBounce, true);
    // Overwrites the upward force just added, so the ball heads down at once but keeps its
    // sideways throw.
    core.forceVector.z = DROP_FORCE;
    zPosition.y = DROP_HEIGHT;
}

void Boulder::update(float pElapsed) {
    Actor::update(pElapsed);
    if (isDestroyed()) return;
    if (impactEffect > 0) impactEffect -= pElapsed;
    if (zPosition.y != 0) {
        angle += angleRotation * pElapsed;
        spriteRenderer.rotation = angle;
    }
}

void Boulder::actionLanded() {
    // Off the map the ball bounces on unseen, where a creature's own landing would end it.
    if (inMapBorder()) {
        Actor::actionLanded();
    } else {
        for (const BaseActionActor& callback : callbacks_landed) callback(*this);
    }
    // The landing or one of its callbacks may have destroyed the ball, which must then not bounce
    // or explode.
    if (isDestroyed()) return;
    // Starting at 3, the force falls to 2.1, 1.47, 1.03, 0.72, 0.5, 0.35 and 0.25, so seven
    // landings bounce and the eighth explodes. Only the first two, at 3 and 2.1, send out a wave.
    if (currentBounce > LAST_BOUNCE) {
        bounce();
    } else {
        explode();
    }
}

void Boulder::bounce() {
    const Vec3 ground = currentPosition - Vec3(0, EFFECT_BELOW, 0);
    if (currentBounce > WAVE_FROM_BOUNCE) {
        // The cast holds because the table makes this pool of ExplosionFlash. The result is null
        // when the pool is over its limit, and the ball then bounces without a ring.
        if (auto* wave =
                static_cast<ExplosionFlash*>(world().stackEffects->get("explosionWave").spawnAt(ground, 0, 1))) {
            wave->startFlash(ground, static_cast<int>(currentBounce), WAVE_SPEED);
        }
    }
    // Must stay above the loss below: the exact comparison holds only while the starting value is
    // untouched.
    if (currentBounce == FIRST_BOUNCE) world().startShake(0.3f, 0.01f, 2);
    currentBounce *= BOUNCE_LOSS;
    dirX *= 0.5f;
    dirY *= 0.5f;
    addForce(dirX, dirY, currentBounce, true);

    WorldTile* tile = tileBelow();
    if (!tile) return spawnEffect("boulderImpactWater");
    spawnEffect(tile->Type().liquid ? EffectId("boulderImpactWater") : EffectId("boulderImpact"));
    crush(*tile);
}

void Boulder::crush(WorldTile& pTile) {
    world().drawWithBrush(pTile.pos(), Brush::get(CRUSH_RADIUS), 0, BrushEffect::Boulder);
    static const GodPower* const shovel = AssetManager::powers.get("showelMinus");
    world().applyForce(pTile, CRUSH_RADIUS, PULL_SPEED, false, false, 0);
    world().checkKillRange(pTile.pos(), CRUSH_RADIUS, AttackType::Other, shovel);
    world().conwayLayer->checkKillRange(pTile.pos(), CRUSH_RADIUS);
}

void Boulder::explode() {
    WorldTile* tile = tileBelow();
    spawnEffect(tile && tile->Type().liquid ? EffectId("boulderImpactWater") : EffectId("boulderImpact"));
    // The impact just shown started a pause of 0.8 seconds, which would swallow the explosion
    // spawned below.
    impactEffect = 0;
    if (tile) world().damageWorld(*tile, BLAST_RADIUS, *TerraformPreset::bomb);
    spawnEffect("explosionSmall");
    Sfx::play("explosion meteorite");
    killHimself(true, AttackType::None, false, true);
}

void Boulder::spawnEffect(EffectId pEffect) {
    if (impactEffect > 0) return;
    impactEffect = IMPACT_PAUSE;
    world().stackEffects->get(pEffect).spawnAt(currentPosition - Vec3(0, EFFECT_BELOW, 0), 0, actorScale);
}

// Gives null off the map, where the ball still bounces but crushes and damages nothing. The casts
// drop the fraction, so 12.7 lies in tile 12.
WorldTile* Boulder::tileBelow() const {
    if (!inMapBorder()) return nullptr;
    return world().GetTile(static_cast<int>(currentPosition.x), static_cast<int>(currentPosition.y));
}
