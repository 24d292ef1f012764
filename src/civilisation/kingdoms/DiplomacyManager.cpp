/*
 * Keeps one relation for each pair of kingdoms and decides when civilisations turn from peace to
 * war and back. `update` runs down the timeouts and, on a tick, `newDiplomacyTick` refreshes the
 * powers before the choices that read them. The tick's choices of war and peace pass through
 * `newDiplomacyEvent`, which ends in `startWar` or `startPeace`; those change the state through
 * the `KingdomManager` and then date it here. The map owns the relations while `relations_civs`
 * only points into it, so the two must be pruned together.
 */
#include "civilisation/kingdoms/DiplomacyManager.h"

#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/WorldTimer.h"

namespace {

constexpr float TICK_SECONDS = 2;
constexpr int POWER_OF_A_CITY = 5;
constexpr float TIMEOUT_MIN_SECONDS = 60;
constexpr float TIMEOUT_MAX_SECONDS = 200;

/// A kingdom takes on another that is up to this much stronger.
constexpr float DARING = 1.5f;
constexpr float WAR_CHANCE = 0.5f;
/// Each war that it wages already takes one over this from the chance.
constexpr float WAR_WEARINESS = 10;
constexpr int YEARS_BEFORE_PEACE = 20;

// The lower index fills the upper 32 bits, so both orders of a pair give one key: 7 and 3, like 3
// and 7, give 3 * 2^32 + 7. Indices must fit in 32 bits, or different pairs could share a key.
uint64_t keyOf(const Kingdom& pFirst, const Kingdom& pSecond) {
    const auto [low, high] = std::minmax(pFirst.index, pSecond.index);
    return static_cast<uint64_t>(low) << 32 | high;
}

} // namespace

// A city weighs as much as five creatures: 12 creatures and 2 cities make 12 + 5 * 2 = 22.
int DiplomacyManager::powerOf(const Kingdom& pKingdom) {
    return countOf(pKingdom.units) + POWER_OF_A_CITY * countOf(pKingdom.cities);
}

// One lookup finds the entry or makes it. The map doesn't move its elements when it grows, so the
// reference returned and the pointer in `relations_civs` hold until the entry is erased.
DiplomacyRelation& DiplomacyManager::getRelation(Kingdom& pFirst, Kingdom& pSecond) {
    const auto [entry, isNew] = relations_dict.try_emplace(keyOf(pFirst, pSecond));
    DiplomacyRelation& relation = entry->second;
    if (!isNew) return relation;

    const auto [firstID, secondID] = std::minmax(pFirst.id, pSecond.id);
    relation = {.id = firstID + "_" + secondID,
                .kingdom1_id = firstID,
                .kingdom2_id = secondID,
                .kingdom1 = &pFirst,
                .kingdom2 = &pSecond};
    if (pFirst.isCiv() && pSecond.isCiv()) relations_civs.push_back(&relation);
    return relation;
}

void DiplomacyManager::removeRelations(std::span<Kingdom* const> pKingdoms) {
    if (pKingdoms.empty()) return;
    // Flags by index make each test a single lookup, however many kingdoms go at once. An index
    // beyond the end belongs to one that stays.
    std::vector<bool> goes;
    for (const Kingdom* kingdom : pKingdoms) {
        if (kingdom->index >= goes.size()) goes.resize(kingdom->index + 1);
        goes[kingdom->index] = true;
    }
    const auto isGoing = [&](const Kingdom* pKingdom) {
        return pKingdom->index < goes.size() && goes[pKingdom->index];
    };
    const auto involves = [&](const DiplomacyRelation* pRelation) {
        return isGoing(pRelation->kingdom1) || isGoing(pRelation->kingdom2);
    };
    // The pointers go first: the test reads through them, and erasing the map's entries would
    // leave them dangling.
    std::erase_if(relations_civs, involves);
    std::erase_if(relations_dict, [&](const auto& pEntry) { return involves(&pEntry.second); });
}

void DiplomacyManager::clear() {
    relations_civs.clear();
    relations_dict.clear();
    kingdom_supreme = kingdom_second = nullptr;
    diplomacyTick = 0;
}

void DiplomacyManager::update(float pElapsed) {
    for (DiplomacyRelation* relation : relations_civs) {
        // Stops at exactly zero, which the tests for `timeout > 0` take as ready.
        if (relation->timeout > 0) relation->timeout = std::max(relation->timeout - pElapsed, 0.0f);
    }
    if (countdownFires(diplomacyTick, pElapsed, TICK_SECONDS)) newDiplomacyTick();
}

void DiplomacyManager::newDiplomacyTick() {
    findSupremeKingdom();
    // By index: a revolt founds one kingdom and may end another.
    for (size_t i = 0; i < kingdoms.list_civs.size(); ++i) {
        Kingdom& kingdom = *kingdoms.list_civs[i];
        // Two coin flips: a quarter of the turns go to an attack, a quarter to diplomacy if the
        // law allows it, and half to neither.
        if (Toolbox::randomBool()) {
            if (Toolbox::randomBool()) {
                kingdom.tryNewAttackEvent();
            } else if (world().worldLaws->world_law_diplomacy.boolVal) {
                tryNewPeace(kingdom);
                tryNewWar(kingdom);
            }
        }
        // A revolt changes the kingdoms: the others wait for the next tick.
        if (kingdom.timerLoyalty <= 0 && kingdom.newKingdomEvent()) return;
    }
}

void DiplomacyManager::findSupremeKingdom() {
    std::vector<Kingdom*>& civs = kingdoms.list_civs;
    kingdom_supreme = nullptr;
    if (civs.empty()) return;
    for (Kingdom* kingdom : civs) kingdom->power = powerOf(*kingdom);
    // This sorts the manager's own list, so the kingdoms also take their turns strongest first.
    // The sort is stable: equals keep their earlier order, and a tie doesn't make the supreme
    // kingdom change from tick to tick.
    std::stable_sort(civs.begin(), civs.end(),
                     [](const Kingdom* pLeft, const Kingdom* pRight) { return pLeft->power > pRight->power; });
    kingdom_supreme = civs[0];
    kingdom_second = civs.size() < 2 ? nullptr : civs[1];
}

// The pick may be the kingdom itself, which the event ignores, or an ally, for whom the event
// weighs war and not peace.
void DiplomacyManager::tryNewPeace(Kingdom& pKingdom) {
    newDiplomacyEvent(pKingdom, *ListExtensions::GetRandom(kingdoms.list_civs));
}

void DiplomacyManager::tryNewWar(Kingdom& pKingdom) {
    // A copy, so that the kingdom's own list stays whole. Allies still in a timeout drop out
    // before the nearest is sought, or the turn could be spent on one that the event refuses.
    std::vector<Kingdom*> candidates = pKingdom.civs_allies;
    std::erase_if(candidates, [&](Kingdom* pAlly) { return getRelation(pKingdom, *pAlly).timeout > 0; });
    if (Kingdom* nearest = pKingdom.nearestOf(candidates)) newDiplomacyEvent(pKingdom, *nearest);
}

void DiplomacyManager::newDiplomacyEvent(Kingdom& pKingdom, Kingdom& pTarget) {
    if (&pKingdom == &pTarget || !pKingdom.king) return;
    DiplomacyRelation& relation = getRelation(pKingdom, pTarget);
    if (relation.timeout > 0) return;

    // Set before the decision, so a refusal costs the wait too. Both kingdoms share the relation,
    // so the other one has to wait as well.
    relation.timeout = Toolbox::randomFloat(TIMEOUT_MIN_SECONDS, TIMEOUT_MAX_SECONDS);
    if (relation.state == DiplomacyState::Ally) {
        if (wantsWar(pKingdom, pTarget)) startWar(pKingdom, pTarget);
    } else if (relation.state == DiplomacyState::War && wantsPeace(pKingdom, pTarget, relation.warSince)) {
        startPeace(pKingdom, pTarget);
    }
}

bool DiplomacyManager::wantsWar(const Kingdom& pKingdom, const Kingdom& pTarget) const {
    const KingdomOpinion opinion = getOpinion(pKingdom, pTarget);
    // The strongest may turn on the runner-up even when the total opinion is good, provided that
    // distance counts against it.
    const bool isCloseRival =
        &pKingdom == kingdom_supreme && &pTarget == kingdom_second && opinion._opinion_distance < 0;
    if (opinion._opinion_total >= 0 && !isCloseRival) return false;
    // At power 40 a kingdom dares a target of 59 but not one of 60, for 40 * 1.5 = 60 and equality
    // refuses.
    if (static_cast<float>(pKingdom.power) * DARING <= static_cast<float>(pTarget.power)) return false;
    // With two wars under way the chance is 0.5 - 2 / 10 = 0.3; with five it reaches zero.
    return Toolbox::randomChance(WAR_CHANCE - static_cast<float>(pKingdom.civs_enemies.size()) / WAR_WEARINESS);
}

bool DiplomacyManager::wantsPeace(const Kingdom& pKingdom, const Kingdom& pTarget, int pWarSince) const {
    // Widened before the subtraction, so that years far apart can't overflow. A war since year 100
    // can end from year 121: in 120 the difference is 20, which is not yet more than 20.
    const int64_t yearsAtWar = int64_t{world().mapStats.year} - pWarSince;
    // Only the weaker side sues for peace, by the powers of the last tick, and never with the
    // supreme kingdom.
    return yearsAtWar > YEARS_BEFORE_PEACE && pKingdom.power < pTarget.power && &pTarget != kingdom_supreme &&
           Toolbox::randomBool();
}

void DiplomacyManager::startWar(Kingdom& pKingdom, Kingdom& pTarget, bool pLog) {
    if (pLog) WorldLog::log("diplomacy_war_started", pKingdom.name, pTarget.name).kingdom = pKingdom;
    kingdoms.setDiplomacyState(pKingdom, pTarget, DiplomacyState::War);
    getRelation(pKingdom, pTarget).warSince = world().mapStats.year;
}

// Peace means alliance, with no neutral state between: the pair can be picked by `tryNewWar` again
// once the timeout is over.
void DiplomacyManager::startPeace(Kingdom& pKingdom, Kingdom& pTarget, bool pLog) {
    if (pLog) WorldLog::log("diplomacy_peace", pKingdom.name, pTarget.name).kingdom = pKingdom;
    kingdoms.setDiplomacyState(pKingdom, pTarget, DiplomacyState::Ally);
    getRelation(pKingdom, pTarget).peaceSince = world().mapStats.year;
}

// Goes by `isEnemy`, which asks for a missing alliance and not for a declared war. Nothing is
// logged, or one call could add an entry for each kingdom.
void DiplomacyManager::makeAllFriendlyTo(Kingdom& pKingdom) {
    for (Kingdom* other : kingdoms.list_civs) {
        if (pKingdom.isEnemy(other)) startPeace(pKingdom, *other, false);
    }
}

// Passes over opinion, power, king and timeout, and sets no new timeout. Without an ally nothing
// happens.
void DiplomacyManager::eventSpite(Kingdom& pKingdom) {
    if (!pKingdom.civs_allies.empty()) startWar(pKingdom, *ListExtensions::GetRandom(pKingdom.civs_allies));
}

void DiplomacyManager::eventFriendship(Kingdom& pKingdom) {
    if (!pKingdom.civs_enemies.empty()) startPeace(pKingdom, *ListExtensions::GetRandom(pKingdom.civs_enemies));
}

std::vector<DiplomacyRelation> DiplomacyManager::save() const {
    std::vector<DiplomacyRelation> saved;
    // Follows the list and not the map, whose order is unspecified. Relations with a hidden
    // kingdom are not in it.
    for (const DiplomacyRelation* relation : relations_civs) saved.push_back(*relation);
    return saved;
}

void DiplomacyManager::load(std::span<const DiplomacyRelation> pSaved) {
    for (const DiplomacyRelation& saved : pSaved) {
        Kingdom* first = kingdoms.getKingdomByID(saved.kingdom1_id);
        Kingdom* second = kingdoms.getKingdomByID(saved.kingdom2_id);
        if (!first || !second) continue;
        DiplomacyRelation& relation = getRelation(*first, *second);
        relation.timeout = saved.timeout;
        relation.peaceSince = saved.peaceSince;
        relation.warSince = saved.warSince;
    }
}
