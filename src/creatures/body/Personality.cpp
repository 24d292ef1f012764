// Who a creature is: its name, and the traits that it is born with, gains and loses.
#include "assets/AssetManager.h"
#include "assets/civilisation/NameGenerator.h"
#include "assets/creatures/ActorNameGenerator.h"
#include "assets/creatures/ActorTrait.h"
#include "assets/items/ItemLibrary.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/items/ItemGenerator.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

namespace {

constexpr int AGE_OF_FIRST_WEAPON = 10;
constexpr float MADNESS_SHAKE_SECONDS = 0.3f;
constexpr float MADNESS_SHAKE_VOLUME = 0.2f;

/// No chance at all costs no draw.
bool percentChance(float pPercent) {
    // The test for zero also matters for the result: a draw of exactly 0 would otherwise let a
    // chance of 0 succeed.
    return pPercent != 0 && pPercent >= Toolbox::randomFloat(0, 100);
}

void giveFirstWeapon(Actor& pActor) {
    if (!pActor.equipment || pActor.stats->defaultWeapons.empty()) return;
    const ItemAsset* kind = AssetManager::items.get(Toolbox::getRandom(pActor.stats->defaultWeapons));
    const std::string material = Toolbox::getRandom(pActor.stats->defaultWeaponsMaterial);
    // The weapon is dated ten years back, so in world year 50 it counts as made in year 40.
    const int year = world().mapStats.year - AGE_OF_FIRST_WEAPON;
    if (kind) ItemGenerator::generateItem(*kind, material, pActor.equipment->weapon, year);
}

} // namespace

void Actor::generatePersonality() {
    for (const std::string& id : stats->traits) {
        if (const ActorTrait* trait = AssetManager::traits.find(id)) addTrait(trait->kind);
    }
    // The species' own traits must be in place before this test, as they can be what makes the
    // creature a zombie. Peaceful is removed after the random draw, which might have just added
    // it.
    if (haveTrait(Trait::zombie)) {
        generateTraits();
        removeTrait(Trait::peaceful);
    }

    if (race->civilization) {
        data.gender = Toolbox::randomBool() ? ActorGender::Male : ActorGender::Female;
        data.firstName = NameGenerator::getName(race->raceID, NameType::Unit, data.gender);
        generateTraits();
    } else {
        data.firstName = ActorNameGenerator::generateFirstName();
    }
    giveFirstWeapon(*this);
}

void Actor::generateTraits() {
    // Traits are drawn in list order and addTrait refuses opposites, so when two opposed traits
    // both win their draw, the earlier one stays.
    for (const ActorTrait* trait : AssetManager::traits.list) {
        if (percentChance(trait->birth)) addTrait(trait->kind);
    }
}

// Each trait of the parent gets its own draw. Traits the child already has, and opposites of
// those, are refused by addTrait, so what was given first wins.
void Actor::inheritTraits(const Actor& pParent) {
    for (const std::string& id : pParent.data.traits) {
        const ActorTrait* trait = AssetManager::traits.find(id);
        if (trait && percentChance(trait->inherit)) addTrait(trait->kind);
    }
}

// Returns false and changes nothing if the trait is already there or an opposite is.
bool Actor::addTrait(Trait pTrait) {
    const ActorTrait& trait = AssetManager::traits.get(pTrait);
    if (haveTrait(pTrait) || s_traits.hasAny(trait.opposites)) return false;
    // One that is born mad stands nowhere yet, and has nothing to leave.
    if (pTrait == Trait::madness && currentTile) applyMadness();

    data.traits.push_back(trait.id);
    // Entered at once, so that the next addTrait sees it when checking for opposites. The numbers
    // the trait brings wait for updateStats, which statsDirty asks for.
    s_traits.add(pTrait);
    statsDirty = true;
    return true;
}

// Only the list of ids changes here. s_traits is rebuilt from that list by sumUpTraits, so it
// holds the removed trait until the next updateStats.
void Actor::removeTrait(Trait pTrait) {
    removeFirst(data.traits, AssetManager::traits.get(pTrait).id);
    statsDirty = true;
}

void Actor::checkMadness() {
    // Does nothing for one already in a mad kingdom, which lets updateStats call this on every
    // pass.
    if (haveTrait(Trait::madness) && !(kingdom && kingdom->mad)) setKingdom(world().kingdoms->getHidden("mad"));
}

void Actor::applyMadness() {
    for (const BaseActionActor& callback : callbacks_added_madness) callback(*this);
    // The city is left before the kingdom changes below, and the running tasks are cancelled last,
    // once the creature has its new allegiance.
    leaveCity(/*pKilled=*/false);
    removeTrait(Trait::peaceful);
    startShake(MADNESS_SHAKE_SECONDS, MADNESS_SHAKE_VOLUME);
    startColorEffect(Flash::White);
    setKingdom(world().kingdoms->getHidden("mad"));
    cancelEverything();
}
