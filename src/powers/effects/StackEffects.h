// The world's pools of short-lived effects, and the ways to start the common ones. They run on while the world is
// paused.
#pragma once

#include "powers/effects/BaseEffectController.h"
#include "powers/effects/EffectTable.h"

struct ItemAsset;

class StackEffects {
public:
    StackEffects();

    BaseEffectController& get(EffectId pID) { return *list[pID.index]; }

    void update(float pElapsed);
    void draw(SpriteBatch& pBatch) const;
    void clear();

    /// A giant is arriving, and the player must wait for it.
    bool isLocked() { return !get("spawn_big").active.empty(); }

    // These two give nothing while their pool is over its limit.
    BaseEffect* startSpawnEffect(const WorldTile& pTile, EffectId pID = "spawn");
    SpawnEffect* startBigSpawn(const WorldTile& pTile);

    /// The weapon's stroke, turned by that many degrees from pointing right.
    void slash(Vec3 pPosition, const ItemAsset& pWeapon, float pAngle);
    /// `pTargetZ` is the height of a target in the air, and 0 for one on the ground.
    Projectile& startProjectile(Vec3 pStart, Vec3 pTarget, const ProjectileAsset& pAsset, float pTargetZ = 0);
    void spawnStatusParticle(Vec3 pPosition, Color pColor);
    /// No other rocket rises for `pTimeout` seconds.
    void spawnFireworks(const WorldTile& pTile, float pTimeout);
    /// Over some finished building of some city. Ask in every frame of the celebration.
    void spawnCongratulationFireworks();
    // Bombs are never refused: a blast that shows no flash would not go off.
    /// `pBomb` names the power that dropped the bomb.
    void spawnNukeFlash(WorldTile& pTile, std::string_view pBomb);
    void spawnNapalmFlash(WorldTile& pTile, std::string_view pBomb);
    void spawnAntimatterEffect(WorldTile& pTile);

private:
    /// In the order of the table.
    std::vector<std::unique_ptr<BaseEffectController>> list;
    float timeOutFireworks = 0;
};
