/*
 * Counts `timerGrow` down on each update and, once it has run out, creates the adult on the young
 * one's tile. `handOverTo` then copies the life so far onto the adult, and the young body is
 * removed. The hand-over has to come first, because it reads from the young creature.
 */
#include "creatures/components/Baby.h"

#include "assets/AssetManager.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "world/MapBox.h"

Baby::Baby(Actor& pActor) : BaseActorComponent(pActor), timerGrow(static_cast<float>(pActor.stats->timeToGrow)) {}

void Baby::update(float pElapsed) {
    timerGrow -= pElapsed;
    if (timerGrow > 0) return;

    Actor* adult = world().createNewUnit(actor.stats->growIntoID, actor.currentTile);
    // With no adult to become, the child is not lost: it stays young and tries again after another childhood.
    if (!adult) {
        timerGrow = static_cast<float>(actor.stats->timeToGrow);
        return;
    }
    handOverTo(*adult);
    actor.killHimself(true, AttackType::None, false);
}

void Baby::handOverTo(Actor& pAdult) const {
    pAdult.restAfterSex();
    pAdult.data.hunger = pAdult.stats->maxHunger / 2;
    if (actor.stats->unit) {
        if (actor.city) actor.city->addNewUnit(pAdult, false, true);
        pAdult.setKingdom(actor.kingdom);
    }

    const ActorStatus& young = actor.data;
    ActorStatus& grown = pAdult.data;
    grown.firstName = young.firstName;
    grown.age = young.age;
    grown.bornTime = young.bornTime;
    // The adult starts with the health the child had, not with that of a fresh creature.
    grown.health = young.health;
    grown.gender = young.gender;
    grown.kills = young.kills;
    grown.favorite = young.favorite;
    // Ids that the library does not know are skipped, and `peaceful` ends with childhood.
    for (const std::string& id : young.traits) {
        const ActorTrait* trait = AssetManager::traits.find(id);
        if (trait && trait->kind != Trait::peaceful) pAdult.addTrait(trait->kind);
    }
}
