/*
 * Shows the big blasts and lets the picture decide when the world is struck. The two bomb flashes
 * share one update, which asks the subclass for its pace and calls its blast once, at a set size
 * on the way up. The antimatter effect waits for a frame of its sprite animation instead, and the
 * ring harms nothing. Effects are used again from a pool, so the start method must run before the
 * first update to reset what the last run left behind.
 */
#include "powers/effects/BlastEffects.h"

#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "persistence/Achievements.h"
#include "powers/Brush.h"
#include "powers/GodPower.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/StackEffects.h"
#include "render/sound/Sfx.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

// At speed 1 a ring fades from 1 to 0 in 2 seconds and widens from 0.1 to 0.3. Speed scales both
// rates, so at 6 it is gone after a third of a second, at the same final size.
constexpr float RING_START_SCALE = 0.1f;
constexpr float RING_FADE_SPEED = 0.5f;
constexpr float RING_GROWTH_SPEED = 0.1f;

constexpr float BOMB_FLASH_OFFSET = 0.5f;
constexpr float BOMB_FLASH_START_SCALE = 0.1f;
constexpr int NAPALM_RADIUS = 12;

/// How far a nuclear bomb tears the land, and how big its cloud rises.
struct Mushroom {
    std::string_view bomb;
    int radius;
    Vec2 cloudScale;
};
constexpr Mushroom MUSHROOMS[] = {{"atomicBomb", 30, {0.8f, 0.9f}}, {"czarBomba", 70, {1.4f, 1.6f}}};
constexpr float MUSHROOM_OFFSET = 0.5f;

constexpr int ANTIMATTER_BURST_FRAME = 15;
constexpr int ANTIMATTER_RADIUS = 11;
/// The creatures torn apart, a little short of the pit.
constexpr int ANTIMATTER_BLAST_RADIUS = 10;
constexpr float ANTIMATTER_SHAKE_SECONDS = 0.3f;
constexpr float ANTIMATTER_SHAKE_INTERVAL = 0.01f;
constexpr float ANTIMATTER_SHAKE_INTENSITY = 2;
constexpr int ANTIMATTER_DAMAGE = 1000;

} // namespace

void ExplosionFlash::startFlash(const WorldTile& pTile, [[maybe_unused]] int pRadius) {
    startFlash(pTile.posV3(), pRadius, 1);
}

void ExplosionFlash::startFlash(Vec3 pPosition, [[maybe_unused]] int pRadius, float pSpeed) {
    speed = pSpeed;
    spriteRenderer.position = {pPosition.x, pPosition.y, 0};
    // Replaces the scale given to spawnAt, which is 1 for a boulder's wave; the ring has to start
    // small.
    setScale(RING_START_SCALE);
    setAlpha(1);
}

void ExplosionFlash::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    setAlpha(alpha - RING_FADE_SPEED * pElapsed * speed);
    setScale(scale + RING_GROWTH_SPEED * pElapsed * speed);
    if (alpha <= 0) kill();
}

void BombFlash::spawnFlash(WorldTile& pTile, std::string_view pBomb) {
    tile = &pTile;
    // Copied into a string, so the caller's view need not last until the blast.
    bomb = pBomb;
    // A creature's death blast names no power.
    godPower = AssetManager::powers.find(pBomb);
    // A flash that has ended still has both flags set; left so, it would start by shrinking and
    // never blast.
    killing = bombSpawned = false;
    prepare(pTile, BOMB_FLASH_OFFSET, BOMB_FLASH_START_SCALE);
}

void BombFlash::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    const Pace steps = pace();
    float size = spriteRenderer.scale.x;
    if (killing) {
        size -= steps.shrinking * pElapsed;
        setScale(size);
        if (size <= 0) kill();
        return;
    }
    if (size >= 1) return;
    size += steps.growth * pElapsed;
    if (size >= steps.blastAt && !bombSpawned) {
        // The flash keeps growing past this size, so without the mark it would blast again on
        // later steps.
        bombSpawned = true;
        blast();
    }
    // Tested after the blast, so a step long enough to pass both sizes still sets it off.
    if (size >= steps.largest) {
        killing = true;
        size = steps.largest;
    }
    setScale(size);
}

BombFlash::Pace NapalmFlash::pace() const {
    // From 0.1 the flash reaches 0.6 and blasts after about 0.7 seconds, peaks at 0.7 after about
    // 0.86, and then shrinks away in just under half a second.
    return {.growth = 0.7f, .shrinking = 1.5f, .blastAt = 0.6f, .largest = 0.7f};
}

void NapalmFlash::blast() {
    world().drawWithBrush(tile->pos(), Brush::get(NAPALM_RADIUS), 0, BrushEffect::Napalm, nullptr, godPower);
}

BombFlash::Pace NukeFlash::pace() const {
    return {.growth = 2.5f, .shrinking = 2.5f, .blastAt = 0.8f, .largest = 1};
}

void NukeFlash::blast() {
    // Cleared first, so that goo hit by an earlier blast does not count for this one.
    Config::greyGooDamaged = false;
    for (const Mushroom& mushroom : MUSHROOMS) {
        if (bomb != mushroom.bomb) continue;
        // Each nuclear bomb tears the land as a plain bomb does, only wider.
        world().damageWorld(*tile, mushroom.radius, *TerraformPreset::bomb);
        world()
            .stackEffects->get("explosionNuke")
            .spawnAtRandomScale(*tile, MUSHROOM_OFFSET, mushroom.cloudScale.x, mushroom.cloudScale.y);
    }
    // The blast tells whether it reached grey goo.
    if (Config::greyGooDamaged && !Achievements::unlocked("achievementFinalResolution")) {
        Achievements::unlock("achievementFinalResolution");
    }
}

void AntimatterBombEffect::spawn(WorldTile& pTile) {
    used = false;
    tile = &pTile;
    godPower = AssetManager::powers.get("tileDeepOcean");
    prepare(pTile, BOMB_FLASH_OFFSET, 1);
    Sfx::play("antimatterBomb");
}

void AntimatterBombEffect::update(float pElapsed) {
    world().startShake(ANTIMATTER_SHAKE_SECONDS, ANTIMATTER_SHAKE_INTERVAL, ANTIMATTER_SHAKE_INTENSITY);
    // The frame stays up for several steps, so the flag holds the burst to one.
    if (!used && spriteAnimation.currentFrameIndex >= ANTIMATTER_BURST_FRAME) {
        used = true;
        world().applyForce(*tile, ANTIMATTER_BLAST_RADIUS, 0, true, false, ANTIMATTER_DAMAGE);
        world().drawWithBrush(tile->pos(), Brush::get(ANTIMATTER_RADIUS), 1, BrushEffect::Tile, godPower->tile,
                              godPower);
    }
    // Last: the end of the animation returns the void to its pool.
    BaseEffect::update(pElapsed);
}
