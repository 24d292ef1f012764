// The pools of the effect stack, in the order in which they are stepped.
#pragma once

#include "powers/effects/BlastEffects.h"
#include "powers/effects/EffectTemplate.h"
#include "powers/effects/Projectile.h"
#include "powers/effects/SmallEffects.h"
#include "powers/effects/SpawnEffect.h"
#include "powers/effects/lasting/EffectInfinityCoin.h"

#include <array>
#include <optional>

// A row's position is its pool's number: EffectId holds it, and StackEffects builds, steps and
// draws the pools in this order. Ids must be distinct, since both lookups stop at the first match.
// A row whose effects are cast to a subclass must name that class in `make`, because the casts are
// static and check nothing. Fields left out keep the defaults of EffectTemplate.
inline constexpr auto EFFECT_TABLE = std::to_array<EffectTemplate>({
    {.id = "fireSmoke", .make = makeEffect<Smoke>, .frameTime = 0.07f, .pixelSize = 0.5f, .order = -2},
    {.id = "lightning", .frameTime = 0.03f, .pixelSize = 0.5f, .order = 2},
    {.id = "spawn", .frameTime = 0.03f},
    {.id = "spawn_big", .make = makeEffect<SpawnEffect>, .frameTime = 0.07f},
    {.id = "explosionSmall", .autoYZ = true},
    {.id = "explosionNuke", .frameTime = 0.11f, .order = 1, .autoYZ = true},
    {.id = "explosionWave", .make = makeEffect<ExplosionFlash>, .playback = EffectPlayback::Looped, .order = -3},
    {.id = "fireworks1", .pixelSize = 0.7f, .order = 2},
    {.id = "fireworks2", .pixelSize = 0.7f, .order = 2},
    {.id = "nukeFlash", .make = makeEffect<NukeFlash>, .playback = EffectPlayback::Looped, .order = 3},
    {.id = "napalmFlash", .make = makeEffect<NapalmFlash>, .playback = EffectPlayback::Looped, .order = -1},
    {.id = "boulderImpact", .autoYZ = true},
    {.id = "boulderImpactWater", .autoYZ = true},
    {.id = "antimatterEffect",
     .make = makeEffect<AntimatterBombEffect>,
     .frameTime = 0.07f,
     .pixelSize = 0.5f,
     .order = 1},
    {.id = "infinityCoin", .make = makeEffect<EffectInfinityCoin>, .frameTime = 0.03f, .pixelSize = 2, .autoYZ = true},
    {.id = "statusParticle",
     .make = makeEffect<StatusParticle>,
     .objectLimit = 10,
     .playback = EffectPlayback::Looped,
     .pixelSize = 0.6f},
    {.id = "projectile", .make = makeEffect<Projectile>, .playback = EffectPlayback::Looped, .hasOwnFrames = false},
    {.id = "fireballExplosion", .frameTime = 0.03f, .pixelSize = 0.7f, .autoYZ = true},
    {.id = "slash", .objectLimit = 20, .frameTime = 0.03f, .hasOwnFrames = false},
    {.id = "miss", .objectLimit = 20},
    {.id = "hit", .objectLimit = 10, .frameTime = 0.03f, .order = 1},
    {.id = "hitCritical", .objectLimit = 10, .frameTime = 0.03f, .order = 1},
    {.id = "boatExplosion", .objectLimit = 20, .pixelSize = 1.3f, .autoYZ = true},
    {.id = "fx_fishnet", .objectLimit = 20, .frameTime = 0.15f, .layer = SortingLayer::Ground},
});

/// Names a pool. The compiler looks a literal up, so a misspelt id does not build and a right one costs nothing.
class EffectId {
public:
    // Walks the rows from 0, so "spawn" gives 2. Past the last row `at` would throw, which a
    // constant expression may not do, and that stops the build. It is not explicit, so a literal
    // can be passed wherever an EffectId is wanted.
    consteval EffectId(const char* pID) {
        while (EFFECT_TABLE.at(index).id != pID) ++index;
    }

    /// For an id that a definition holds.
    static std::optional<EffectId> find(std::string_view pID) {
        for (size_t i = 0; i < EFFECT_TABLE.size(); ++i) {
            if (EFFECT_TABLE[i].id == pID) return EffectId(i);
        }
        // An unknown id is no error here; a projectile, for one, then ends without an end effect.
        return std::nullopt;
    }

    // Must start at 0, because the constructor for literals counts up from it.
    size_t index = 0;

private:
    // Private, so that outside code cannot make an id from a number that has no row.
    explicit EffectId(size_t pIndex) : index(pIndex) {}
};
