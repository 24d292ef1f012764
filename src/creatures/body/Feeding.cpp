// Hunger, meals and prey.
#include "civilisation/WorldLaws.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "world/MapBox.h"

namespace {

/// Below this a citizen eats from the city's stock.
constexpr int CITY_MEAL_HUNGER = 20;
constexpr int CITY_MEAL = 100;
constexpr float STARVING_DAMAGE = 5;
constexpr float MEAL_HEALING = 0.1f;

constexpr int SCENT_RADIUS = 10;
constexpr float PREY_HELD_SECONDS = 2;
/// Prey is pushed over at so many degrees a second, while it leans less than the second figure.
constexpr float TOPPLE_SPEED = 100;
constexpr float TOPPLED_DEGREES = 45;
constexpr float TOPPLE_LIMIT_DEGREES = 90;
constexpr float TOPPLED_SECONDS = 1;
constexpr float BITE_SHAKE_SECONDS = 0.2f;

// A gluttonous citizen takes two portions but gains the same CITY_MEAL as anyone else. If only one
// portion is left it goes without, since nothing is taken unless the whole share is in stock.
void eatFromStock(Actor& pActor, City& pCity) {
    const int portions = pActor.haveTrait(Trait::gluttonous) ? 2 : 1;
    if (pCity.data.storage.get("food") < portions) return;
    pCity.takeAndEatFood(portions);
    pActor.eat(CITY_MEAL);
}

bool isPreyOf(const Actor& pHunter, const Actor& pOther) {
    const ActorStats& hunter = *pHunter.stats;
    // Prey of the hunter's own size still qualifies; only a larger creature is ruled out.
    if (&pOther == &pHunter || pOther.stats->actorSize > hunter.actorSize) return false;
    if (pOther.race == pHunter.race && !hunter.diet_meat_same_race) return false;
    // A hunter with diet_meat is judged by source_meat alone. The insect test is reached only by
    // hunters without diet_meat.
    return hunter.diet_meat ? pOther.stats->source_meat : hunter.diet_meat_insect && pOther.stats->source_meat_insect;
}

Actor* getClosestMeatActor(const Actor& pHunter, int pMinAge) {
    const WorldTile& here = *pHunter.currentTile;
    if (!here.island()) return nullptr;

    // Kept between calls for its memory. getObjects clears it before filling it, so nothing
    // carries over from the last search.
    static std::vector<BaseSimObject*> nearby;
    world().getObjects(here, SCENT_RADIUS, MapObjectType::Actor, nearby);

    BaseSimObject* prey = Toolbox::nearest(nearby, here.pos(), [&](BaseSimObject* pObject) {
        const Actor& other = *pObject->asActor();
        const bool suits =
            isPreyOf(pHunter, other) && other.data.age >= pMinAge && other.currentTile->isSameIsland(here);
        return suits ? other.currentTile : nullptr;
    });
    return prey ? prey->asActor() : nullptr;
}

void topple(Actor& pPrey, const Actor& pEater) {
    const float away = pEater.currentPosition.x > pPrey.currentPosition.x ? -1.0f : 1.0f;
    float& tilt = pPrey.targetAngle.z;
    // The lean is measured in the direction of the fall. With the eater to the right, away is -1,
    // so a tilt of -45 gives 45 and the push stops.
    if (tilt * away >= TOPPLED_DEGREES) return;
    pPrey.core.rotationCooldown = TOPPLED_SECONDS;
    tilt = std::max(tilt + away * TOPPLE_SPEED * world().elapsed, -TOPPLE_LIMIT_DEGREES);
}

} // namespace

void Actor::updateHunger() {
    if (!world().worldLaws->world_law_hunger.boolVal) return;
    // The meal comes before the starvation test, so a citizen who finds food escapes the damage
    // below. Hunger of 20 drops to 19, and a city meal lifts it to 119 or to maxHunger, whichever
    // is less.
    if (--data.hunger < CITY_MEAL_HUNGER && city) eatFromStock(*this, *city);
    if (data.hunger > 0) return;
    data.hunger = 0;
    getHit(STARVING_DAMAGE, true, AttackType::Hunger);
}

void Actor::eat(int pAmount) {
    data.hunger = std::min(data.hunger + pAmount, stats->maxHunger);
    // With a maximum health of 100 a meal restores 100 * 0.1 + 1 = 11. The added 1 means that even
    // a creature with tiny maximum health heals a point.
    restoreHealth(static_cast<int>(static_cast<float>(curStats.health) * MEAL_HEALING + 1));
}

void Actor::restoreHealth(int pAmount) {
    // Health that already stands at or above the maximum is left as it is, not cut down to it.
    if (data.health < curStats.health) data.health = std::min(data.health + pAmount, curStats.health);
}

void Actor::nibble() {
    // The empty direction is never read because pFlip is false. The call also starts attackTimer,
    // so a bite delays the next attack.
    punchTargetAnimation({}, false);
}

Actor* Actor::findMeatSource(int pMinAge) {
    Actor* prey = living(actorTarget);
    // A living target on the same island is kept without another look at its age or kind; pMinAge
    // matters only for a new search.
    return prey && prey->currentTile->isSameIsland(*currentTile) ? prey : getClosestMeatActor(*this, pMinAge);
}

void Actor::eatActor(Actor& pPrey) {
    pPrey.cancelEverything();
    topple(pPrey, *this);
    pPrey.makeWait(PREY_HELD_SECONDS);

    // Still bent over the last bite.
    if (targetAngle.z != 0) return;
    nibble();
    pPrey.getHit(static_cast<float>(curStats.damage), true, AttackType::Eaten, this, false);
    pPrey.startShake(BITE_SHAKE_SECONDS);
    eat(curStats.damage);
}
