/*
 * Flies an actor steadily to the right and turns its death into a smoking fall. By health, update
 * runs either the actor's normal step or the fall, then removes it once it is far past the map, or
 * goes on to rattle, fly and finally crash or dropBombs. Reaching height 0 leads to the crash
 * whatever the health.
 */
#include "creatures/specials/Santa.h"

#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "creatures/specials/Crash.h"
#include "creatures/specials/SpecialSprites.h"
#include "powers/FallingPixels.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/StackEffects.h"
#include "world/MapBox.h"

namespace {

constexpr float RATTLE_SECONDS = 0.5f;
constexpr float BOMB_SECONDS = 2;
constexpr float BOMB_SECONDS_SPREAD = 2;
constexpr float SMOKE_SECONDS = 0.1f;
constexpr float SMOKE_OFFSET = 1;
constexpr float SMOKE_SCALE = 0.5f;
constexpr float FALLING_DRIFT = 4;
constexpr float DRIFT_PER_SPEED = 0.1f;
/// Past twice the map's width it is gone; it aims for three times, so it never stops short.
constexpr float LEAVING_WIDTHS = 2;
constexpr float HEADING_WIDTHS = 3;

float nextBombIn() {
    return BOMB_SECONDS + Toolbox::randomFloat(0, BOMB_SECONDS_SPREAD);
}

} // namespace

void Santa::create(bool pNewCreature) {
    Actor::create(pNewCreature);
    spriteAnimation.setFrames(SpecialSprites::frames("actors/p_santa", "fly"));
    timer = nextBombIn();
    rattle();
}

void Santa::update(float pElapsed) {
    if (data.health < 1) {
        // The creature's own step fades the flash; while it falls, that step does not run.
        updateColorEffect(pElapsed);
        // Actor::update does not run in this branch, so the fall and the position have to be
        // stepped here.
        updateFall(pElapsed);
        updatePos();
    } else {
        Actor::update(pElapsed);
    }
    // Either branch may have ended the actor, and nothing below may work on a destroyed one.
    if (isDestroyed()) return;
    // With a map 300 wide it is removed beyond 600 while still heading for 900.
    if (currentPosition.x > LEAVING_WIDTHS * static_cast<float>(MapBox::width)) {
        return killHimself(true, AttackType::None, false);
    }

    rattle();
    fly();
    if (zPosition.y == 0) return crash();
    dropBombs();
}

void Santa::rattle() {
    if (world().isPaused() || shakeTween.isRunning()) return;
    // The rattle scales with the picture: a shakeX of 2 at a scale of 0.5 gives a strength of 1.
    const Vec2 strength = Vec2(shakeX, shakeY) * actorScale;
    shakeTween = Tween::shake(
        *this, strength,
        [this](Vec2 pOffset) {
            spriteOffset = pOffset;
            _positionDirty = true;
        },
        {.duration = RATTLE_SECONDS}, /*pFadeOut=*/false);
}

void Santa::fly() {
    // Drawn anew on each call, so the path trembles instead of drifting to one side.
    const float sway = Toolbox::randomFloat(-1, 1);
    Vec3 drift{FALLING_DRIFT, sway, 0};
    if (data.health < 1) {
        // The timer starts at 0, so the first puff comes on the first falling step, and later ones
        // at least 0.1 seconds apart.
        if (timer_smoke <= 0) {
            timer_smoke = SMOKE_SECONDS;
            world().stackEffects->get("fireSmoke").spawnAt(currentPosition + zPosition, SMOKE_OFFSET, SMOKE_SCALE);
        } else {
            timer_smoke -= world().elapsed;
        }
    } else {
        nextStepPosition = {HEADING_WIDTHS * static_cast<float>(MapBox::width), currentPosition.y, 0};
        core.is_moving = true;
        if (world().isPaused()) return;
        // A speed of 40 moves it 4 tiles a second.
        drift.x = curStats.speed * DRIFT_PER_SPEED;
    }
    currentPosition += drift * world().elapsed;
    _positionDirty = true;
}

void Santa::crash() {
    Crash::landHard(*this, *TerraformPreset::grenade);
}

void Santa::dropBombs() {
    if (!isAlive() || world().isPaused()) return;
    timer -= world().elapsed;
    if (timer > 0) return;
    // Restarted before the tile is checked, so a bomb due outside the map is skipped rather than
    // saved up: the next try comes 2 to 4 seconds later.
    timer = nextBombIn();
    WorldTile* below = world().GetTile(static_cast<int>(currentPosition.x), static_cast<int>(currentPosition.y));
    if (data.health <= 0 || !below) return;
    static const GodPower* const bomb = AssetManager::powers.get("santa_bomb");
    world().fallingPixels->spawn(*below, *bomb, zPosition.y, /*pSoundOn=*/true);
}
