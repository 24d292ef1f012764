// A creature takes a hit: armour, injuries, death, and what the killer gains by it.
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "world/Toolbox.h"

namespace {

constexpr float FLINCH_SECONDS = 0.002f;
constexpr float INJURY_CHANCE = 0.02f;
constexpr int WOUND_EXPERIENCE = 1;
constexpr int KILL_EXPERIENCE = 10;
constexpr int VETERAN_KILLS = 11;
constexpr float BONES_CHANCE = 0.5f;
// Rolled after the bones have failed, so leather comes in 0.5 * 0.5 = 0.25 of the cases, and
// nothing in another 0.25.
constexpr float LEATHER_CHANCE = 0.5f;

void riskInjury(Actor& pActor) {
    if (Toolbox::randomChance(INJURY_CHANCE)) pActor.addTrait(Trait::crippled);
    if (Toolbox::randomChance(INJURY_CHANCE)) pActor.addTrait(Trait::eyepatch);
    // A new level heals, and so can save the creature from this very hit.
    pActor.addExperience(WOUND_EXPERIENCE);
}

void bringHome(const Actor& pDead, const Actor& pKiller, CityStorage& pStorage) {
    // An animal gives food whoever killed it. Another unit gives bones or leather to a savage
    // killer alone, and what is neither gives nothing.
    if (pDead.stats->animal) {
        pStorage.change("food", 1);
    } else if (!pDead.stats->unit || !pKiller.haveTrait(Trait::savage)) {
        return;
    }

    if (Toolbox::randomChance(BONES_CHANCE)) {
        pStorage.change("bones", 1);
    } else if (Toolbox::randomChance(LEATHER_CHANCE)) {
        pStorage.change("leather", 1);
    }
}

void rewardKiller(Actor& pDead, Actor& pKiller) {
    pKiller.increaseKillCount();
    if (pKiller.stats->use_items && pKiller.race->raceID != RaceID::Undead && !pDead.haveTrait(Trait::infected)) {
        pKiller.takeItems(pDead, true);
    }
    if (pKiller.city) bringHome(pDead, pKiller, pKiller.city->data.storage);
}

void fall(Actor& pActor, AttackType pType, BaseSimObject* pAttacker) {
    Kingdom* invader = pAttacker ? pAttacker->kingdom : nullptr;
    if (pActor.city && invader && invader->isCiv() && invader->race == pActor.city->race) {
        pActor.city->checkConquestBy(invader);
    }
    // Leaves the body in the world, since the reward below still reads its traits and items.
    pActor.killHimself(false, pType);

    // What the death set off may have taken the killer out of the world too.
    Actor* killer = pAttacker ? pAttacker->asActor() : nullptr;
    if (killer && killer != &pActor && !killer->isDestroyed()) rewardKiller(pActor, *killer);
}

} // namespace

void Actor::getHit(float pDamage, bool pFlash, AttackType pType, BaseSimObject* pAttacker, bool pSkipIfShake) {
    exitHouse();
    attackedBy = nullptr;
    // A hit refused here has still made the creature leave its house and cleared `attackedBy`. The
    // health test keeps a dead creature from dying, and rewarding a killer, twice.
    if ((pSkipIfShake && shakeTimer.isActive) || data.health <= 0) return;

    const bool physical = pType == AttackType::Other;
    // With armour 25, a physical hit of 20 takes 15. Other attack types pass the armour by.
    const float damage = physical ? pDamage * (1 - static_cast<float>(curStats.armor) / 100) : pDamage;
    // Armour 120 would turn 20 into -4, which counts as 1. A fraction is cut off, so 0.8 takes
    // nothing.
    data.health -= damage < 0 ? 1 : static_cast<int>(damage);
    core.timer_action = FLINCH_SECONDS;
    if (physical && !stats->immune_to_injures) riskInjury(*this);
    if (pFlash) startColorEffect(Flash::Red);
    if (data.health <= 0) return fall(*this, pType, pAttacker);

    shakeTimer.startTimer();
    attackedBy = pAttacker;
    // The size is read anew each round, so a callback appended by a running one is called too.
    for (size_t i = 0; i < callbacks_get_hit.size(); ++i) callbacks_get_hit[i](*this);
}

void Actor::increaseKillCount() {
    // Ten kills are not enough: the eleventh brings the trait, and later kills ask for it again.
    if (++data.kills >= VETERAN_KILLS) addTrait(Trait::veteran);
    addExperience(KILL_EXPERIENCE);
}
