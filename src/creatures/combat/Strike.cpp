// Where a blow or a shot lands: whom it strikes, and what that does to them.
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "powers/effects/StackEffects.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/MapChunk.h"

namespace {

constexpr int STRIKE_EXPERIENCE = 2;
constexpr float INFECTION_CHANCE = 0.3f;
constexpr int KILL_MEAL = 70;
constexpr float WOUND_FORCE = 0.2f;
constexpr float KILL_FORCE = 0.3f;

/// How far the mark of a hit lies towards the victim, in the victim's sizes.
constexpr float HIT_MARK_SIZES = 0.9f;
constexpr float HIT_MARK_HEIGHT = 0.5f;
constexpr float HIT_MARK_SCALE = 0.1f;

using Objects = std::vector<BaseSimObject*>;

void shuffleFrom(Objects& pObjects, size_t pFirst) {
    auto group = std::span(pObjects).subspan(pFirst);
    ListExtensions::Shuffle(group);
}

/// Kingdom by kingdom, each in random order. The one aimed at is among the first, whatever its side, and only there.
void gatherVictims(const Actor& pAttacker, const MapChunk& pChunk, BaseSimObject* pAimedAt, Objects& pVictims) {
    pVictims.clear();
    // Added before the attacker's kingdom is looked at, so an attacker without a kingdom can still
    // strike the one it aimed at.
    if (pAimedAt) pVictims.push_back(pAimedAt);
    if (!pAttacker.kingdom) return;

    size_t groupStart = 0;
    for (const KingdomObjects& group : pChunk.objectsByKingdom()) {
        if (!pAttacker.kingdom->isHostileTo(*group.kingdom)) continue;
        for (const Handle<BaseSimObject>& object : group.objects) {
            // Leaves out the aimed-at object, which is already in the list, so that one blow does
            // not strike it twice.
            if (object && object != pAimedAt) pVictims.push_back(object.get());
        }
        // Only the part added since groupStart is shuffled. With A aimed at, a first group of B
        // and C and a second of D and E, the first three are mixed, then the last two. A weapon
        // with one target may therefore strike B instead of A.
        shuffleFrom(pVictims, groupStart);
        groupStart = pVictims.size();
    }
}

// The body is raised by its height before measuring, so a blow on the ground can miss someone high
// above it.
bool isWithinBlow(const Actor& pAttacker, const BaseSimObject& pObject, Vec3 pPosition) {
    const Vec3 body = pObject.currentPosition + Vec3(0, pObject.getZ(), 0);
    return Toolbox::DistVec3(body, pPosition) < pAttacker.curStats.areaOfEffect + pObject.curStats.size;
}

void showHit(const BaseSimObject& pVictim, Vec3 pPosition, bool pCritical) {
    const Vec3 mark = moveTowards(pPosition, pVictim.currentPosition, HIT_MARK_SIZES * pVictim.curStats.size);
    StackEffects& effects = *world().stackEffects;
    BaseEffectController& pool = pCritical ? effects.get("hitCritical") : effects.get("hit");
    pool.spawnAt(mark, pVictim.getZ() + HIT_MARK_HEIGHT, HIT_MARK_SCALE);
}

void knockBack(const Actor& pAttacker, Actor& pVictim, Vec3 pPosition) {
    // Runs after the damage, so health of 0 or less means this hit killed, and the body flies
    // farther.
    const float base = pVictim.data.health > 0 ? WOUND_FORCE : KILL_FORCE;
    // knockbackReduction is a factor: 1 keeps the full push and 0 cancels it. A wound with
    // knockback 2 and a factor of 0.5 gives 0.2 * 2 * 0.5 = 0.2.
    const float force = base * pAttacker.curStats.knockback * pVictim.curStats.knockbackReduction;
    if (force <= 0) return;
    const float angle =
        Toolbox::getAngle(pVictim.currentPosition.x, pVictim.currentPosition.y, pPosition.x, pPosition.y);
    // The angle points from the victim to the blow, so the minus signs drive the victim away from
    // it.
    pVictim.addForce(-force * std::cos(angle), -force * std::sin(angle), force);
}

void applyAttack(Actor& pAttacker, BaseSimObject& pTarget, Vec3 pPosition, bool pCritical) {
    const auto damage = static_cast<float>(pAttacker.curStats.damage);
    // A critical hit drops the fraction: damage 7 with a modifier of 1.5 gives 10.
    pTarget.getHit(pCritical ? std::trunc(damage * pAttacker.curStats.damageCritMod) : damage, true, AttackType::Other,
                   &pAttacker);
    // Earned for each one struck, buildings included. It can raise the attacker's level, which
    // rebuilds its curStats in the middle of an attack.
    pAttacker.addExperience(STRIKE_EXPERIENCE);

    Actor* victim = pTarget.asActor();
    if (!victim) return;
    if (victim->stats->canTurnIntoZombie && pAttacker.haveTrait(Trait::zombie) &&
        Toolbox::randomChance(INFECTION_CHANCE)) {
        victim->addTrait(Trait::infected);
    }
    // The meal goes to whoever strikes the killing blow and has a meat diet; no separate eating is
    // needed.
    if (!victim->isAlive() && pAttacker.stats->diet_meat) pAttacker.eat(KILL_MEAL);
    knockBack(pAttacker, *victim, pPosition);
}

void checkChunk(const MapChunk& pChunk, const WorldTile& pTile, int pRadius, MapObjectType pType, Objects& pFound) {
    for (const KingdomObjects& group : pChunk.objectsByKingdom()) {
        for (const Handle<BaseSimObject>& each : group.objects) {
            BaseSimObject* object = living(each);
            if (!object || (pType != MapObjectType::All && object->objectType != pType)) continue;
            // A radius of 0 sets no limit and takes everything in the chunk. Otherwise the border
            // counts as inside.
            if (pRadius == 0 || Toolbox::DistTile(*object->currentTile, pTile) <= static_cast<float>(pRadius)) {
                pFound.push_back(object);
            }
        }
    }
}

} // namespace

// Replaces whatever pFound held. Only the tile's own chunk and its neighbours are searched, so a
// radius that reaches beyond them finds nothing more. The order is by chunk, not by distance.
void MapBox::getObjects(const WorldTile& pTile, int pRadius, MapObjectType pType, std::vector<BaseSimObject*>& pFound) {
    pFound.clear();
    checkChunk(*pTile.chunk, pTile, pRadius, pType, pFound);
    for (const MapChunk* chunk : pTile.chunk->neighbours) checkChunk(*chunk, pTile, pRadius, pType, pFound);
}

bool MapBox::newAttack(Actor& pByWho, Vec3 pPosition, WorldTile* pTile, BaseSimObject* pTarget) {
    if (!pTile) return false;

    // Borrowed for its memory: an attack that this one sets off finds it gone, and makes its own.
    static Objects spare;
    Objects victims = std::exchange(spare, {});
    gatherVictims(pByWho, *pTile->chunk, pTarget, victims);

    // Read once, before any hit: experience gained in the loop can change curStats, and the limit
    // should hold for the whole attack.
    const int targets = pByWho.curStats.targets;
    // One draw serves the whole attack, so either all its victims take a critical hit or none do.
    const bool critical = Toolbox::randomChance(pByWho.s_crit_chance);
    int struck = 0;
    for (BaseSimObject* victim : victims) {
        if (struck >= targets) break;
        // Asked again at each victim's turn, since an earlier hit may have killed or changed it.
        // Those out of reach do not use up one of the allowed targets.
        if (!pByWho.canAttackTarget(*victim) || !isWithinBlow(pByWho, *victim, pPosition)) continue;
        ++struck;
        // Shown before the damage, while the victim still stands where it was struck.
        showHit(*victim, pPosition, critical);
        applyAttack(pByWho, *victim, pPosition, critical);
    }
    spare = std::move(victims);
    return struck > 0;
}
