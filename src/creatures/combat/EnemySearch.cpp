// Whom a creature may fight, how it finds them, and how it gives chase.
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "persistence/GameStats.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/paths/CachedRaycastIslands.h"
#include "world/regions/MapChunk.h"

namespace {

/// Between two looks around, and at most how much longer by chance.
constexpr float SEARCH_SECONDS = 0.2f;
constexpr float SEARCH_RANDOM_SECONDS = 0.1f;

// Only a definite NotPossible counts. Any other result leaves the tile as one that may be reached.
bool isKnownToBeCutOff(const Actor& pActor, const WorldTile& pTile) {
    const WorldTile& here = *pActor.currentTile;
    return !pTile.isSameIsland(here) &&
           CachedRaycastIslands::getResult(here, pTile, *pActor.stats) == RaycastResult::NotPossible;
}

// The attacker must have a kingdom, since it is read for buildings; checkEnemyTargets makes sure
// of that before it searches.
bool isWorthAttacking(const Actor& pActor, BaseSimObject& pObject) {
    if (&pObject == &pActor || !pObject.kingdom || !pActor.canAttackTarget(pObject)) return false;
    // Only melee fighters care about the way there, as a shot can cross from one island to
    // another.
    if (pActor.core.s_attackType == WeaponType::Melee && isKnownToBeCutOff(pActor, *pObject.currentTile)) return false;
    // Buildings of the attacker's own race are spared even when their kingdom is hostile.
    if (pObject.isBuilding() && pObject.kingdom->race == pActor.kingdom->race) return false;
    return !listContains(pActor.targetsToIgnore, &pObject);
}

BaseSimObject* nearestOf(const Actor& pActor, const KingdomObjects& pGroup) {
    BaseSimObject* best = nullptr;
    float bestDistance = 0;
    for (const Handle<BaseSimObject>& each : pGroup.objects) {
        BaseSimObject* object = each.get();
        if (!object) continue;
        const float distance = Toolbox::DistTile(*object->currentTile, *pActor.currentTile);
        // The distance is compared first, so the costlier checks run only for an object that would
        // become the new best. Of two equally near, the first found stays.
        if ((best && distance >= bestDistance) || !isWorthAttacking(pActor, *object)) continue;
        best = object;
        bestDistance = distance;
    }
    return best;
}

/// The first hostile kingdom that offers a target settles it, even if another has one nearer.
BaseSimObject* findEnemy(const Actor& pActor) {
    for (const MapChunk* chunk : Toolbox::getAllChunksFromTile(*pActor.currentTile)) {
        for (const KingdomObjects& group : chunk->objectsByKingdom()) {
            // Hostility is settled once for the whole group, which spares a test for each object
            // in it.
            if (!pActor.kingdom->isHostileTo(*group.kingdom)) continue;
            if (BaseSimObject* enemy = nearestOf(pActor, group)) return enemy;
        }
    }
    return nullptr;
}

// A species that may not attack buildings in general can still be allowed those of the goldenBrain
// kingdom.
bool mayAttackBuilding(const ActorStats& pSpecies, const BaseSimObject& pBuilding) {
    return pSpecies.canAttackBuildings ||
           (pSpecies.canAttackBrains && pBuilding.kingdom == world().kingdoms->goldenBrain);
}

} // namespace

bool Actor::checkEnemyTargets() {
    if (core._timeout_targets > 0 || !canFight()) return false;
    // Gives a pause of 0.2 to 0.3 seconds; the random part keeps creatures from all searching in
    // the same frame. It is set before the tests below, so a creature that already has a target
    // waits as well.
    core._timeout_targets = SEARCH_SECONDS + Toolbox::randomFloat(0, SEARCH_RANDOM_SECONDS);
    timer_checkedTargets = GameStats::data.gameTime;
    if (core.attackTarget || (isAffectedByWater() && !stats->waterCreature)) return false;

    // The search reads the kingdom without a test of its own, so a creature without one is given
    // one first, or the search is skipped.
    checkKingdom();
    BaseSimObject* enemy = kingdom ? findEnemy(*this) : nullptr;
    if (!enemy) return false;
    CommandMan::newCommandFight(*this, *enemy, false);
    core.attackTarget = enemy;
    return true;
}

// Tells whether the target may be fought at all, not whether it is near enough; isInAttackRange
// answers that. Strikes ask again for each victim, because things may have changed since the
// target was chosen.
bool Actor::canAttackTarget(BaseSimObject& pTarget) const {
    if (!pTarget.isAlive() || pTarget.isDestroyed()) return false;

    const bool ranged = core.s_attackType == WeaponType::Range;
    if (const Actor* creature = pTarget.asActor()) {
        // Fliers can be fought only with a ranged weapon.
        if (!creature->core.active || (creature->core.flying && !ranged)) return false;
    } else if (!mayAttackBuilding(*stats, pTarget)) {
        return false;
    }

    // This decides for water creatures whatever their weapon: the target must be in the same
    // water. Land creatures go on to the next line, where a melee fighter cannot attack into water
    // and a shooter can.
    if (stats->waterCreature) return pTarget.isInWater() && pTarget.currentTile->isSameIsland(*currentTile);
    return ranged || !pTarget.isInWater();
}

bool Actor::isInAttackRange(const BaseSimObject& pObject) const {
    // Measured from centre to edge: with range 1 and a target of size 0.5, the distance must be
    // less than 1.5.
    return Toolbox::DistVec3(currentPosition, pObject.currentPosition) < curStats.range + pObject.curStats.size;
}

bool Actor::canChase(BaseSimObject& pTarget) const {
    if (!canAttackTarget(pTarget)) return false;
    // A target out of range is worth following only if it is on the ground and in the element the
    // creature moves in, water for water creatures and land for the rest.
    return isInAttackRange(pTarget) || (!pTarget.isInAir() && pTarget.isInWater() == stats->waterCreature);
}

ExecuteEvent Actor::fight(BaseSimObject* pTarget) {
    exitHouse();
    if (pTarget && pTarget->kingdom && kingdom && kingdom->isEnemy(pTarget->kingdom)) {
        if (canChase(*pTarget)) {
            // The fight is ordered anew only when followObject reports True. In either case the
            // task counts as going on.
            if (followObject(pTarget) == ExecuteEvent::True) CommandMan::newCommandFight(*this, *pTarget, false);
            return ExecuteEvent::True;
        }
        // isWorthAttacking skips everything on this list, so the next search picks someone else
        // instead of the same unreachable target. A target that is merely no longer an enemy is
        // not added.
        targetsToIgnore.emplace_back(pTarget);
    }
    taskFailure();
    return ExecuteEvent::False;
}

void Actor::checkKingdom() {
    if (kingdom) return;
    checkMadness();
    // Tested again because checkMadness may just have supplied the mad kingdom. A species that is
    // no unit and names no kingdom stays without one.
    if (kingdom || (!stats->unit && stats->kingdom.empty())) return;
    setKingdom(world().kingdoms->getHidden(stats->unit ? "nomads_" + stats->race : stats->kingdom));
}
