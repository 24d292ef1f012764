/*
 * Owns one pool for each row of the effect table and offers calls that choose a pool and set up
 * the effect taken from it. Calls built on spawnAt can come back empty when the pool is over its
 * limit, so their results are checked or handed on as null. Bombs and projectiles use spawnNew,
 * which never refuses, since their harm is done by the effect itself and would be lost with it.
 */
#include "powers/effects/StackEffects.h"

#include "assets/items/ItemAsset.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "platform/core/Time.h"
#include "render/sound/Sfx.h"
#include "render/terrain/QualityChanger.h"
#include "world/MapBox.h"

namespace {

constexpr float SLASH_SCALE = 0.098f;
constexpr float FIREWORKS_MAX_TILT = 15;
constexpr float CONGRATULATION_SECONDS = 0.2f;

} // namespace

StackEffects::StackEffects() {
    // The loop variable must stay a reference: each controller keeps a reference to its row, and a
    // copy would be gone after the pass.
    for (const EffectTemplate& row : EFFECT_TABLE) list.push_back(std::make_unique<BaseEffectController>(row));
}

void StackEffects::update(float pElapsed) {
    for (const auto& controller : list) controller->updateChildren(pElapsed);
    // Runs on the frame's time and not on `pElapsed`, so the wait between rockets is independent
    // of the step given to the effects.
    if (timeOutFireworks > 0) timeOutFireworks -= Time::deltaTime;
}

void StackEffects::draw(SpriteBatch& pBatch) const {
    for (const auto& controller : list) controller->draw(pBatch);
}

void StackEffects::clear() {
    for (const auto& controller : list) controller->clear();
}

BaseEffect* StackEffects::startSpawnEffect(const WorldTile& pTile, EffectId pID) {
    return get(pID).spawnAt(pTile, -1, 0.25f);
}

// May give null. Otherwise the caller must follow with setEvent, or the gate brings no creature.
SpawnEffect* StackEffects::startBigSpawn(const WorldTile& pTile) {
    return static_cast<SpawnEffect*>(get("spawn_big").spawnAt(pTile, 6, 0.5f));
}

void StackEffects::slash(Vec3 pPosition, const ItemAsset& pWeapon, float pAngle) {
    if (world().qualityChanger->lowRes) return;
    BaseEffect* effect = get("slash").spawnAt(pPosition, 0.5f, SLASH_SCALE);
    if (!effect) return;
    // The slash pool has no frames of its own, so each slash takes them from the weapon.
    effect->spriteAnimation.frames = pWeapon.slashFrames;
    effect->spriteAnimation.forceUpdateFrame();
    effect->spriteRenderer.rotation = pAngle;
}

// Gives back the projectile so that the caller can set its shooter and target, which start has
// just cleared.
Projectile& StackEffects::startProjectile(Vec3 pStart, Vec3 pTarget, const ProjectileAsset& pAsset, float pTargetZ) {
    Projectile& projectile = get("projectile").spawnNew<Projectile>();
    projectile.start(pStart, pTarget, pAsset, pTargetZ);
    return projectile;
}

void StackEffects::spawnStatusParticle(Vec3 pPosition, Color pColor) {
    get("statusParticle").spawnNew<StatusParticle>().spawnParticle(pPosition, pColor);
}

void StackEffects::spawnNukeFlash(WorldTile& pTile, std::string_view pBomb) {
    get("nukeFlash").spawnNew<NukeFlash>().spawnFlash(pTile, pBomb);
}

void StackEffects::spawnNapalmFlash(WorldTile& pTile, std::string_view pBomb) {
    get("napalmFlash").spawnNew<NapalmFlash>().spawnFlash(pTile, pBomb);
}

void StackEffects::spawnAntimatterEffect(WorldTile& pTile) {
    get("antimatterEffect").spawnNew<AntimatterBombEffect>().spawn(pTile);
}

void StackEffects::spawnFireworks(const WorldTile& pTile, float pTimeout) {
    if (timeOutFireworks > 0) return;
    // Set before the spawn, so a rocket that the pool refuses uses up the wait as well.
    timeOutFireworks = pTimeout;

    Random& random = Toolbox::cosmeticRandom;
    BaseEffectController& rockets = random.value() > 0.5f ? get("fireworks1") : get("fireworks2");
    BaseEffect* rocket = rockets.spawnAtRandomScale(pTile, 0.5f, 0.3f, 1);
    if (!rocket) return;
    SpriteRenderer& picture = rocket->spriteRenderer;
    picture.flipX = random.value() > 0.5f;
    for (float* channel : {&picture.color.r, &picture.color.g, &picture.color.b}) *channel = random.value();
    picture.rotation = random.range(-FIREWORKS_MAX_TILT, FIREWORKS_MAX_TILT);
    Sfx::play("fireworks");
}

void StackEffects::spawnCongratulationFireworks() {
    const auto& cities = world().citiesList;
    // With no cities there is no index to draw; the same goes for the buildings below.
    if (cities.empty()) return;
    const auto& buildings = cities[Toolbox::cosmeticRandom.range(0, countOf(cities))]->buildings;
    if (buildings.empty()) return;
    const Building& building = *buildings[Toolbox::cosmeticRandom.range(0, countOf(buildings))];
    // An unfinished building launches nothing, and no other is picked in its place during this
    // call.
    if (!building.data.underConstruction) spawnFireworks(*building.currentTile, CONGRATULATION_SECONDS);
}
