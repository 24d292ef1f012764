// What some traits do to the world around a creature, once a second: burning feet and cold auras, healing,
// regeneration, infection and plague, rats crowding round their king, and creatures that throw bombs.
#include "assets/AssetManager.h"
#include "assets/ProjectileAsset.h"
#include "creatures/Actor.h"
#include "creatures/tasks/ActorTool.h"
#include "powers/Brush.h"
#include "powers/FallingPixels.h"
#include "powers/GodPower.h"
#include "powers/effects/StackEffects.h"
#include "render/terrain/QualityChanger.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/WorldTile.h"

#include <utility>

namespace {

constexpr int AURA_BRUSH = 4;
constexpr int AURA_TEMPERATURE = 100;
constexpr float RAT_CROWD_CHECK_CHANCE = 0.7f;
constexpr int RAT_CROWD = 10;
constexpr float RAT_PLAGUE_CHANCE = 0.2f;
constexpr int RAT_SEARCH_RADIUS = 10;
constexpr float REGENERATION_CHANCE = 0.2f;
constexpr float HEALING_CHANCE = 0.2f;
constexpr int HEALING_RADIUS = 4;
constexpr int HEALING_AMOUNT = 10;
constexpr float INFECTED_HIT_CHANCE = 0.05f;
constexpr int INFECTED_LEAST_DAMAGE = 100;
constexpr float ZOMBIE_SHAKE_CHANCE = 0.25f;
constexpr float PLAGUE_HIT_CHANCE = 0.07f;
constexpr float PLAGUE_HIT_SHARE = 0.1f;
constexpr float TNT_CHANCE = 0.015f;
constexpr float FIREBOMB_CHANCE = 0.05f;
constexpr float FIREBOMB_AT_CREATURES_CHANCE = 0.5f;
constexpr float PARTICLE_SPREAD = 0.2f;
constexpr int FIRE_BLOOD_ROUNDS = 25;

void heatAround(Actor& pActor, BrushEffect pEffect) {
    world().drawWithBrush(pActor.currentTile->pos(), Brush::get(AURA_BRUSH), AURA_TEMPERATURE, pEffect);
}

// Chills or heats through the same brush as the cold aura, then treats the tile underfoot and its
// neighbours differently: only the tile underfoot gets setFire(true), and not while the creature
// is in water.
void burnFeet(Actor& pActor) {
    heatAround(pActor, BrushEffect::TemperaturePlus);
    WorldTile& tile = *pActor.currentTile;
    if (!pActor.isInWater()) tile.setFire(true);
    for (WorldTile* neighbour : tile.neighbours) {
        neighbour->setFire(false);
        neighbour->setBurned(-1);
    }
}

/// The living creatures within the radius of the tile.
template <class Visit>
void forEachActorNear(const WorldTile& pTile, int pRadius, Visit pVisit) {
    // Borrowed for its memory: a visit that searches again finds it gone, and makes its own.
    static std::vector<BaseSimObject*> spare;
    std::vector<BaseSimObject*> found = std::exchange(spare, {});
    world().getObjects(pTile, pRadius, MapObjectType::Actor, found);
    for (BaseSimObject* each : found) {
        Actor* other = each->asActor();
        // Asked at the moment of the visit, since an earlier visit may have killed a creature that
        // was alive when the list was gathered.
        if (other && other->isAlive()) pVisit(*other);
    }
    // Handed back only after the last visit. If a visit searched too, its smaller or larger buffer
    // is simply replaced by this one.
    spare = std::move(found);
}

// Mines come first. If there is none, half the calls look for a tile with creatures, and when that
// draw or that search fails a burnable tile is the last resort. The result can be null.
WorldTile* firebombTarget(const Actor& pActor) {
    const MapChunk& chunk = *pActor.currentTile->chunk;
    if (WorldTile* mine = ActorTool::getTileNearby(ActorTarget::RandomTNT, chunk)) return mine;
    if (Toolbox::randomChance(FIREBOMB_AT_CREATURES_CHANCE)) {
        if (WorldTile* crowd = ActorTool::getTileNearby(ActorTarget::RandomTileWithUnits, chunk)) return crowd;
    }
    return ActorTool::getTileNearby(ActorTarget::RandomBurnableTile, chunk);
}

} // namespace

// The effects run in a fixed order, and those that can kill are followed by a test of isDestroyed,
// because nothing may touch the creature once it is gone. Put any new effect that deals damage
// under the same rule.
void Actor::specialEffectTimer() {
    if (haveTrait(Trait::burning_feet)) burnFeet(*this);
    // The draw comes before the count, which has to search the surroundings. In a crowd the whole
    // chain succeeds 0.7 * 0.2 of the time, 14 percent. The count includes this rat, so more than
    // 10 means at least ten others.
    if (haveTrait(Trait::rat) && Toolbox::randomChance(RAT_CROWD_CHECK_CHANCE) && countRatsNearby() > RAT_CROWD &&
        Toolbox::randomChance(RAT_PLAGUE_CHANCE)) {
        // Crowded rats breed the plague.
        tickPlagueInfection();
    }
    if (haveTrait(Trait::cold_aura)) heatAround(*this, BrushEffect::TemperatureMinus);
    // A species that needs food regenerates only while some hunger value is left; at 0 it is
    // starving and gets nothing.
    if (data.health < curStats.health && haveTrait(Trait::regeneration) && (!stats->needFood || data.hunger > 0) &&
        Toolbox::randomChance(REGENERATION_CHANCE)) {
        restoreHealth(1);
        spawnParticle(Toolbox::color_heal);
    }
    if (haveTrait(Trait::healing_aura) && Toolbox::randomChance(HEALING_CHANCE)) {
        healingAura(*currentTile, HEALING_AMOUNT);
    }
    if (haveTrait(Trait::infected)) {
        spawnParticle(Toolbox::color_infected);
        startShake(0.4f, 0.2f, true, false);
        if (Toolbox::randomChance(INFECTED_HIT_CHANCE)) {
            // A tenth of current health, but at least 100: health 3000 loses 300, while 400 loses
            // 100. Below 1000 the least damage decides.
            getHit(static_cast<float>(std::max(data.health / 10, INFECTED_LEAST_DAMAGE)), true, AttackType::Other,
                   nullptr, true);
            if (isDestroyed()) return;
        }
    }
    if (haveTrait(Trait::zombie)) {
        spawnParticle(Toolbox::color_infected);
        if (Toolbox::randomChance(ZOMBIE_SHAKE_CHANCE)) startShake(0.2f, 0.05f, true, false);
    }
    if (haveTrait(Trait::plague)) {
        tickPlagueInfection();
        startShake(0.4f, 0.2f, true, false);
        if (Toolbox::randomChance(PLAGUE_HIT_CHANCE)) {
            // Taken from maximum health, unlike the infection above, so the hits do not shrink as
            // the creature weakens. A maximum of 200 gives 20 a hit.
            getHit(static_cast<float>(curStats.health) * PLAGUE_HIT_SHARE, false, AttackType::Plague, nullptr, false);
            if (isDestroyed()) return;
        }
    }
    // Everything below belongs to bomb throwers. Firebombs need pyromaniac as well, while TNT does
    // not. Effects for other traits must go above this return.
    if (!haveTrait(Trait::bomberman)) return;
    if (Toolbox::randomChance(TNT_CHANCE)) spawnTNT();
    if (haveTrait(Trait::pyromaniac) && Toolbox::randomChance(FIREBOMB_CHANCE)) spawnFirebomb();
}

void Actor::healingAura(WorldTile& pTile, int pValue) {
    forEachActorNear(pTile, HEALING_RADIUS, [&](Actor& pOther) {
        // The search finds the healer too, so it is passed over here. Creatures at full health are
        // skipped before the cure, so only the wounded lose the plague.
        if (&pOther == this || pOther.data.health >= pOther.curStats.health) return;
        pOther.restoreHealth(pValue);
        pOther.spawnParticle(Toolbox::color_heal);
        // Removal marks the stats dirty, and the trait set follows at the next updateStats.
        pOther.removeTrait(Trait::plague);
    });
}

void Actor::spawnParticle(Color pColor) {
    // Half the time, and never in the plainest picture: these are many and small.
    if (Toolbox::randomBool() || world().qualityChanger->lowRes) return;
    Vec3 point = spriteRenderer.position;
    if (head) {
        // The head's place is given in the sprite's own measure, so it is scaled before being
        // added to the position in the world.
        point += Vec3(spriteAnimation.posHead * spriteRenderer.scale, 0);
    } else if (spriteRenderer.sprite) {
        point.y -= spriteRenderer.sprite->size().y * 0.5f * spriteRenderer.scale.y;
    }
    point.x += Toolbox::randomFloat(-PARTICLE_SPREAD, PARTICLE_SPREAD);
    point.y += Toolbox::randomFloat(-PARTICLE_SPREAD, PARTICLE_SPREAD);
    world().stackEffects->spawnStatusParticle(point, pColor);
}

void Actor::spawnTNT() {
    if (!currentTile) return;
    const float force = Toolbox::randomFloat(0.2f, 0.5f);
    const float upward = Toolbox::randomFloat(0.5f, 1);
    world().fallingPixels->spawnBurstPixel(*currentTile, "tnt", force, upward, true, 0.01f, false, -1);
}

void Actor::spawnFirebomb() {
    WorldTile* target = firebombTarget(*this);
    const ProjectileAsset* firebomb = AssetManager::projectiles.get("firebomb");
    // No target is an ordinary outcome when the chunk has nothing to blow up or burn; the throw is
    // then dropped.
    if (!target || !firebomb) return;
    const Vec2 from = currentPosition;
    const Vec2 to = target->pos();
    const float distance = Toolbox::DistVec2(from, to);
    const Vec3 aim = Toolbox::getNewPoint(from.x, from.y, to.x, to.y, distance, true);
    // The bomb starts one body size from the centre on the way to the target, and half a unit
    // higher, so that it leaves from the creature's edge.
    const Vec3 start = Toolbox::getNewPoint(from.x, from.y, to.x, to.y, curStats.size, true);
    world().stackEffects->startProjectile({start.x, start.y + 0.5f, 0}, aim, *firebomb);
}

Actor* Actor::findRatKing() {
    Actor* king = nullptr;
    forEachActorNear(*currentTile, RAT_SEARCH_RADIUS, [&](Actor& pOther) {
        // Keeps the first king the search meets, which need not be the nearest. A king does not
        // find itself, so it will not follow its own tail.
        if (!king && &pOther != this && pOther.haveTrait(Trait::ratKing)) king = &pOther;
    });
    return king;
}

int Actor::countRatsNearby() {
    int rats = 0;
    forEachActorNear(*currentTile, RAT_SEARCH_RADIUS,
                     [&](const Actor& pOther) { rats += pOther.haveTrait(Trait::rat); });
    return rats;
}

// Walks to a random tile beside the king instead of onto his own, so followers spread around him.
// False means that no move was started, either for want of a king or because his tile has no
// neighbours to pick from.
bool Actor::followRatKing() {
    Actor* king = findRatKing();
    if (!king || king->currentTile->neighboursAll.empty()) return false;
    moveTo(*Toolbox::getRandom(king->currentTile->neighboursAll));
    return true;
}

void Actor::fireBloodExplosion() {
    if (!haveTrait(Trait::fire_blood) || !currentTile) return;
    for (int round = 0; round < FIRE_BLOOD_ROUNDS; ++round) {
        // Half the 25 rounds are skipped by chance, so a death throws 12 or 13 flames on average.
        if (!Toolbox::randomBool()) continue;
        const float upward = Toolbox::randomFloat(0.2f, 0.5f);
        world().fallingPixels->spawnBurstPixel(*currentTile, "fire", 0, upward, true, 0.3f, true, 0.25f);
    }
}
