// How creatures come into the world and leave it.
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/specials/Santa.h"
#include "persistence/GameStats.h"
#include "powers/effects/Boulder.h"
#include "powers/effects/StackEffects.h"
#include "powers/use/PowerActionsModule.h"
#include "world/MapBox.h"

#include <algorithm>
#include <limits>

namespace {

// Measured by `Toolbox::DistTile`. `findPartner` still accepts a partner at exactly 50.
constexpr float PARTNER_RANGE = 50;

/// The one place that picks a creature's class. What its components are is up to `Actor::addChildren`.
std::unique_ptr<Actor> makeActor(const ActorStats& pSpecies) {
    // A prefab that matches neither name yields a plain `Actor`, so the function never returns
    // null.
    if (pSpecies.prefab == "p_santa") return std::make_unique<Santa>(pSpecies);
    if (pSpecies.prefab == "p_boulder") return std::make_unique<Boulder>(pSpecies);
    return std::make_unique<Actor>(pSpecies);
}

/// Creatures of one frame differ by their place in the world's list.
int birthTime() {
    // With 120 on the clock and 30 creatures listed, the next one is born at 150. Once it is in
    // the list, another made in the same frame gets 151.
    const double time = GameStats::data.gameTime + static_cast<double>(world().creaturesList.size());
    // Clamped while still a double, because converting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(time, 0, std::numeric_limits<int>::max()));
}

template <class Enum>
void defaultUnlessUpTo(Enum& pValue, Enum pLast) {
    // Anything outside the enum falls back to its zero value. Professions run from 0, `Null`, to
    // 7, `Settler`, so a stored 8 becomes `Null`.
    if (pValue < Enum{} || pValue > pLast) pValue = {};
}

/// The items come before the first stats, which would otherwise cut the health that they add.
void continueSaved(Actor& pActor, const ActorData& pSaved) {
    pActor.data = pSaved.status;
    // `create` reads this flag to decide whether the creature is counted among the living, so it
    // has to be set before that call.
    pActor.core.alive = pActor.data.alive;
    defaultUnlessUpTo(pActor.data.gender, ActorGender::Female);
    defaultUnlessUpTo(pActor.data.profession, UnitProfession::Settler);
    pActor.inventory = pSaved.inventory;
    // A species that does not use items has no equipment, and any items saved for it are passed
    // over.
    if (pActor.equipment) pActor.equipment->load(pSaved.items);
}

// Only A to Z is changed; an empty text, or one that starts with any other character, comes back
// as it was.
std::string LowerCaseFirst(std::string pText) {
    if (!pText.empty() && pText[0] >= 'A' && pText[0] <= 'Z') pText[0] += 'a' - 'A';
    return pText;
}

// The zombie is already a complete creature here. What is not overwritten below, such as its
// health and birth time, stays its own.
void takeOverFrom(Actor& pZombie, Actor& pBody) {
    pZombie.currentPosition = pBody.currentPosition;
    pZombie.spriteRenderer.position = pBody.spriteRenderer.position;
    pZombie.curAngle = pBody.curAngle;

    // "Bob" rises as "Unbob". The text is passed by value, so the body keeps its name.
    pZombie.data.firstName = "Un" + LowerCaseFirst(pBody.data.firstName);
    pZombie.data.age = pBody.data.age;
    pZombie.data.kills = pBody.data.kills;
    pZombie.data.children = pBody.data.children;
    pZombie.data.favorite = pBody.data.favorite;

    pZombie.takeItems(pBody, /*pTakeWeapons=*/false);
    for (const std::string& id : pBody.data.traits) {
        const ActorTrait* trait = AssetManager::traits.find(id);
        if (trait && trait->kind != Trait::peaceful) pZombie.addTrait(trait->kind);
    }
}

bool isMonster(const BaseSimObject& pObject) {
    return pObject.kingdom && pObject.kingdom->monsters;
}

} // namespace

// Null means that nothing was made, so callers must test for it. Otherwise the world's list owns
// the creature and the pointer is only lent.
Actor* MapBox::createNewUnit(std::string_view pStatsID, WorldTile* pTile, float pZHeight, const ActorData* pData) {
    const ActorStats* species = AssetManager::unitStats.get(pStatsID);
    if (!species || pStatsID.starts_with('_') || !pTile) return nullptr;

    std::unique_ptr<Actor> actor = makeActor(*species);
    if (pData) {
        // A saved creature skips `newCreature`: it keeps its id and birth time and is not counted
        // as created a second time.
        continueSaved(*actor, *pData);
    } else {
        actor->newCreature(birthTime());
    }
    actor->spawnOn(*pTile, pZHeight);
    actor->create(/*pNewCreature=*/!pData);
    // A species that names no kingdom leaves this null, and `Actor::update` then calls
    // `checkKingdom`.
    if (!species->kingdom.empty()) actor->setKingdom(kingdoms->getHidden(species->kingdom));
    return &creaturesList.add(std::move(actor));
}

void MapBox::destroyActor(Actor& pActor) {
    // The mark is set before anything else happens, so a nested call for the same creature ends
    // here.
    if (pActor.isDestroyed()) return;
    pActor.markDestroyed();
    pActor.markComponentsDestroyed();
    // Before the search: leaving can end a kingdom, and take other creatures out of the list.
    pActor.leaveWorld();

    if (auto listed = creaturesList.take(pActor)) {
        // Not freed at once: `killHimself` still calls `destroyAction` on the creature after this
        // returns.
        destroyLater(std::move(listed));
    } else if (auto carried = powerActions->release(pActor)) {
        // Struck in the magnet's grip.
        destroyLater(std::move(carried));
    }
}

void MapBox::turnIntoZombie(Actor& pActor) {
    // The sprite doubles as the mark of a body that has not turned yet. It is switched off below,
    // so a body rises only once.
    if (!pActor.spriteRenderer.enabled) return;
    // Taken away before `takeOverFrom` goes through the body's traits, so these two are not handed
    // on.
    if (pActor.stats->id == "dragon") {
        pActor.removeTrait(Trait::fire_blood);
        pActor.removeTrait(Trait::fire_proof);
    }

    const std::string& zombieID = pActor.stats->zombieID;
    Actor* zombie = createNewUnit(zombieID.empty() ? "zombie" : zombieID, pActor.currentTile);
    // The body's sprite is still enabled at this point, so a failed attempt can be repeated later.
    if (!zombie) return;
    pActor.spriteRenderer.enabled = false;
    takeOverFrom(*zombie, pActor);
    stackEffects->startSpawnEffect(*zombie->currentTile);
}

Actor* MapBox::findPartner(const Actor& pActor) {
    Actor* nearest = nullptr;
    float nearestDistance = 0;
    for (Actor* other : pActor.race->units) {
        if (other == &pActor || !other->isAvailableForSex()) continue;
        const float distance = Toolbox::DistTile(*pActor.currentTile, *other->currentTile);
        // `nearest` is tested first because `nearestDistance` means nothing until a partner is
        // found. A tie keeps the earlier one: of partners at 12, 8 and 8, the first at 8 wins. The
        // island is compared only for a candidate that would win.
        if (distance > PARTNER_RANGE || (nearest && distance >= nearestDistance)) continue;
        if (!other->currentTile->isSameIsland(*pActor.currentTile)) continue;
        nearest = other;
        nearestDistance = distance;
    }
    return nearest;
}

void MapBox::stopAttacksFor(bool pMonsters) {
    for (const auto& actor : creaturesList) {
        const BaseSimObject* target = actor->core.attackTarget.get();
        // With true, this ends the fights in which either side is a monster; with false, those in
        // which neither is.
        if (target && (isMonster(*actor) || isMonster(*target)) == pMonsters) actor->cancelEverything();
    }
}
