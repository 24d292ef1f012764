/*
 * Kills the flier first and then damages the world and spawns the effect around the tile it stood
 * on, so without a tile the work ends at the death.
 */
#include "creatures/specials/Crash.h"

#include "assets/TerraformOptions.h"
#include "creatures/Actor.h"
#include "powers/effects/StackEffects.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"

namespace {

constexpr int CRASH_RADIUS = 5;
constexpr float CRASH_EFFECT_OFFSET = 0.5f;
constexpr float CRASH_EFFECT_SCALE_MIN = 0.45f;
constexpr float CRASH_EFFECT_SCALE_MAX = 0.6f;

} // namespace

void Crash::landHard(Actor& pFlier, const TerraformOptions& pBlast) {
    Sfx::play("explosion medium");
    // Looked up before the kill, so the crater's place does not depend on what dying does to the
    // actor.
    WorldTile* tile =
        world().GetTile(static_cast<int>(pFlier.currentPosition.x), static_cast<int>(pFlier.currentPosition.y));
    pFlier.killHimself(true, AttackType::Other, true, true);
    if (!tile) return;
    world().damageWorld(*tile, CRASH_RADIUS, pBlast);
    world()
        .stackEffects->get("explosionSmall")
        .spawnAtRandomScale(*tile, CRASH_EFFECT_OFFSET, CRASH_EFFECT_SCALE_MIN, CRASH_EFFECT_SCALE_MAX);
}
