// A creature's step: its body, the ground under it, its clocks, and then what it decides to do.
#include "assets/TerraformOptions.h"
#include "assets/civilisation/Race.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "persistence/Achievements.h"
#include "persistence/GameStats.h"
#include "platform/core/Time.h"
#include "powers/ExplosionsEffects.h"
#include "render/sound/Sfx.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

/// Falls and throws play slower than the world's clock.
constexpr float FLIGHT_TIME_SCALE = 0.6f;
// `endureTile` deals this only when no flash is left, so drowning comes in separate hits.
constexpr float DROWNING_DAMAGE = 5;
constexpr int FLINCH_FRAME = 2;

// The mark is read just before each update, because one component may have destroyed the creature
// and so marked those after it. Updates must not add to or remove from the list that is being
// walked.
void updateChildren(const std::vector<std::unique_ptr<BaseActorComponent>>& pComponents, float pElapsed) {
    for (const auto& component : pComponents) {
        if (!component->isDestroyed()) component->update(pElapsed);
    }
}

/// False when it was the creature's end.
bool survivesBurn(Actor& pActor, int pDamage) {
    pActor.getHit(static_cast<float>(pDamage));
    if (!pActor.stats->specialAnimation) pActor.spriteAnimation.stopAt(FLINCH_FRAME);
    return pActor.core.alive;
}

// Health runs out first, and the next call changes the type: a tile with health 2 changes on the
// third call. A type without `decreaseTo` stays as it is.
void wearOut(WorldTile& pTile) {
    if (pTile.health >= 1) {
        --pTile.health;
    } else if (const TileType* worn = pTile.Type().decreaseTo) {
        world().terraformTile2(pTile, *worn, *TerraformPreset::flash);
    }
}

void gather(Actor& pActor) {
    Building* source = pActor.buildingTarget.get();
    // Both the building's shake and the creature's own attack clock must have run out, which paces
    // the gathering.
    if (!source || source->timerShakeResource > 0 || pActor.core.attackTimer > 0) return;
    pActor.punchTargetAnimation(source->currentTile->posV3());
    source->resourceGathering();
}

/// A civilisation's creature lets go of whoever has made peace with it.
bool isWorthFighting(const Actor& pActor, const BaseSimObject& pTarget) {
    if (!pTarget.isAlive() || !pTarget.kingdom) return false;
    // A creature without a kingdom, or whose kingdom is no civilisation, keeps at any living
    // target that has a kingdom.
    return !pActor.kingdom || !pActor.kingdom->isCiv() || pTarget.kingdom->isEnemy(pActor.kingdom);
}

} // namespace

// Many of these stages can be the creature's end. The object outlives its destruction for a while,
// so `isDestroyed` is asked again before going on.
void Actor::update(float pElapsed) {
    // A step of 0.05 seconds moves a fall on by 0.03.
    if (zPosition.y != 0 && stats->updateZ) updateFall(pElapsed * FLIGHT_TIME_SCALE);
    if (isDestroyed()) return;
    updateBody(pElapsed);

    if (!core.active && !insideBuilding && data.transportID.empty()) core.active = true;
    if (insideBoat) {
        // A passenger only follows the boat's tile. Its clocks, the ground and its decisions all
        // rest until it is out.
        currentTile = insideBoat->actor.currentTile;
        return;
    }
    if (!kingdom) checkKingdom();
    if (core.colorEffect != 0) updateColorEffect(pElapsed);
    if (!Config::updateActors) return;

    updatePose(pElapsed);
    if (isDestroyed()) return;
    if (!core.alive) return updateDeadAnimation();
    if (targetAngle.z != 0 || core.rotationCooldown > 0) updateRotationBack(pElapsed);

    // The ground acts only on a creature at height 0, so one that is falling or thrown is spared.
    if (zPosition.y == 0 && !endureGround()) return;
    if (world().isPaused()) return;

    // These run even while the creature waits for its next decision, whereas `children_behaviour`
    // waits for `updateBehaviour` to reach it.
    updateChildren(children_pre_behaviour, pElapsed);
    if (isDestroyed()) return;
    updateWalkJump();
    updateTimers(pElapsed);
    // Asking `isWaiting` also moves its clock on, so it may be called only once in a step.
    if (isDestroyed() || isWaiting(pElapsed)) return;

    updateBehaviour(pElapsed);
    if (!isDestroyed() && nextStepPosition.x != Globals::emptyVector.x) SmoothMovement(pElapsed);
}

void Actor::updateBody(float pElapsed) {
    // Only special creatures act on their frames, so the others' may rest out of sight.
    if (_is_visible || stats->specialAnimation || !children_special.empty()) {
        spriteAnimation.update(pElapsed, world().isPaused());
    }
    if (statsDirty) updateStats();
    // Besides a tile marked dirty, a next step that is out of reach also calls for a new look at
    // where the creature stands.
    if (_currentTileDirty || (nextStepTile && nextStepTile != currentTile && !isWithinStep(*nextStepTile))) {
        findCurrentTile();
    }

    // Hopping, hovering or being above the ground keeps a creature dry, and a body never counts as
    // in water. The animation is marked dirty only when the answer changes.
    const bool inWater = currentTile->Type().liquid && moveJumpOffset.y == 0 && zPosition.y <= 0 && core.alive;
    if (inWater != core._isInWater) {
        core._isInWater = inWater;
        _animDirty = true;
    }
    if (_is_visible) updateAnimation();
}

void Actor::updatePose(float pElapsed) {
    updateShake();
    shakeTimer.update(pElapsed);
    // `update` calls this before it turns back the dead, so a push carries a body along too.
    if (core.forceVector != Vec3(0)) updateForce(pElapsed * FLIGHT_TIME_SCALE);
    updatePos();
    updateChildren(children_special, pElapsed);
    // This overwrites the angle, so the flip has to be turned after it.
    curAngle = targetAngle;
    if (stats->flipAnimation) updateFlipRotation(pElapsed);
}

/// False when the step ends here.
bool Actor::endureGround() {
    if (stats->canBeKilledByStuff) {
        if (stats->dieOnGround && !currentTile->Type().liquid) {
            if (stats->isPiranha) Achievements::unlock("achievementPiranhaLand");
            killHimself();
        }
        // The order matters: a pause ends the step before the tile can hurt, and a creature in the
        // air skips the tile altogether.
        if (world().isPaused() || (!isInAir() && !endureTile()) || isDestroyed()) return false;
    }
    if (!core.is_moving && currentTile->Type().liquid && stats->swimToIsland && !stats->waterCreature) swimToIsland();
    return true;
}

/// False when the tile has killed the creature. A mine changes the tile, so its type is read anew each time.
bool Actor::endureTile() {
    WorldTile& tile = *currentTile;
    if (tile.Type().water && stats->dieInWater && core.colorEffect <= 0) getHit(DROWNING_DAMAGE);
    if (tile.Type().landmine) world().explosionLayer->explodeBomb(tile);

    // Lava spares a species without `dieInLava`; other harmful ground makes no such exception.
    const bool hurts = tile.Type().damageUnits && (!tile.Type().lava || stats->dieInLava);
    // `survivesBurn` deals the damage, so it must stand last, where it runs only if all the rest
    // holds. Fire, below, does not wait for the flash to fade.
    if (hurts && core.colorEffect <= 0 && !survivesBurn(*this, tile.Type().damage)) return false;
    if (tile.data.fire && !_trait_fire_resistant && !survivesBurn(*this, Globals::FIRE_DAMAGE)) return false;
    if (tile.Type().damagedWhenWalked && !_trait_weightless) wearOut(tile);
    return true;
}

void Actor::updateTimers(float pElapsed) {
    // Creatures of nature skip growth, hunger, breeding, special effects and sounds; the two
    // clocks at the end run for all.
    if (race->raceID != RaceID::Nature) {
        if (actorScale != targetScale && !stats->specialAnimation && growTimer.update(pElapsed)) updateGrowthScale();
        if (stats->needFood && hungerTimer.update(pElapsed)) updateHunger();
        timerReproduction.update(pElapsed);
        // Hunger, just above, may have ended the creature. The timer stands first, so it advances
        // either way.
        if (specialTimer.update(pElapsed) && !isDestroyed()) specialEffectTimer();
        if (stats->playRandomSound && timerSound.update(Time::deltaTime)) {
            Sfx::play(SoundId(stats->playRandomSound_id), currentPosition.x, currentPosition.y);
        }
    }
    if (core.attackTimer > 0) core.attackTimer -= pElapsed;
    // Takes the same amount at each call, whatever `pElapsed` is, unlike the attack clock above.
    if (core._timeout_targets > 0) core._timeout_targets -= Time::FIXED_STEP;
}

/// Counts down to the next decision, and meanwhile goes through the motions of eating or working.
bool Actor::isWaiting(float pElapsed) {
    // A clock at exactly 0 still counts as waiting. From 0.25 with steps of 0.125, two calls wait,
    // at 0.125 and 0, and the third reaches -0.125 and lets the creature decide. Below 0 it
    // decides at each step until the clock is set again.
    if (core.timer_action < 0) return false;
    core.timer_action -= pElapsed;
    const bool grazing = core.currentState == ActorState::EatingFlowers || core.currentState == ActorState::EatingGrass;
    if (grazing && tileTarget && core.attackTimer <= 0) nibble();
    if (core.currentState == ActorState::Eating || core.currentState == ActorState::CollectResources) gather(*this);
    return core.timer_action >= 0;
}

/// The first rule that acts ends the decision.
void Actor::updateBehaviour(float pElapsed) {
    if (canFight() && targetsToIgnoreTimer.update(pElapsed)) targetsToIgnore.clear();
    // Nothing is decided in the middle of a push or a fall.
    if (core.forceVector != Vec3(0) || (zPosition.y != 0 && stats->updateZ)) return;
    // The fight in hand comes first; new enemies are looked for only when it gives nothing to do.
    if (keepFighting() || checkEnemyTargets()) return stopMovement();
    if (core.is_moving || isDestroyed()) return;

    if (currentTask && !stats->dieOnGround && !isInAir() && !currentTile->island()) return;
    if (isUsingPath()) return updatePathMovement();

    // Reached only by a creature that stands still with no path to follow. After the components,
    // waiting commands go before the current task, and a new job is sought only when there is
    // neither.
    updateChildren(children_behaviour, pElapsed);
    if (isDestroyed()) return;
    if (!commands.empty()) return updateCommands();
    if (currentTask) return updateTasks();
    if (core.alive && !stats->ignoreJobs) CommandMan::newCommandDoJob(*this, /*pNow=*/false);
}

bool Actor::keepFighting() {
    BaseSimObject* target = core.attackTarget.get();
    if (!target) return false;
    timer_checkedUpdateBehaviour = GameStats::data.gameTime;
    if (!isWorthFighting(*this, *target)) {
        core.attackTarget = nullptr;
        return false;
    }
    // True while the blow is still recovering or a new one succeeds. A target that cannot be
    // attacked now is kept, but false lets `updateBehaviour` look for another.
    return canAttackTarget(*target) && (core.attackTimer > 0 || tryToAttack(*target));
}
