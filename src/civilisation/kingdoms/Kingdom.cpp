/*
 * Keeps a kingdom's members, its capital and king, and its own side of each relation. When a
 * civilisation loses its last city and creature, the remove methods hand it to `destroyKingdom`.
 * `kingdomTick` fills a missing capital or an empty throne, while `update` runs the timers for
 * attacks and loyalty. Relations are held twice, as lists to walk and as flags by index to ask,
 * and `setDiplomacyState` changes both together. `save` turns them into ids, which `load` takes up
 * once the members have joined.
 */
#include "civilisation/kingdoms/Kingdom.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/NameGenerator.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

namespace {

constexpr int CITIZENS_FOR_A_KING = 10;
constexpr int BANNER_SEEDS = 1000000;
// A rest lasts this long plus a random part of the spread, so 200 to 300 seconds.
constexpr float REST_AFTER_ATTACK_SECONDS = 200;
constexpr float REST_AFTER_ATTACK_SPREAD = 100;

// A remembered place counts only while the slot there names this very member. A place left over
// from another kingdom, or from a list cleared since, therefore does no harm in `enlist` or
// `delist`.
template <class Member>
bool isAtItsPlace(const std::vector<Member*>& pMembers, const Member& pMember) {
    return pMember.placeInKingdom < pMembers.size() && pMembers[pMember.placeInKingdom] == &pMember;
}

template <class Member>
void enlist(std::vector<Member*>& pMembers, Member& pMember) {
    if (isAtItsPlace(pMembers, pMember)) return;
    pMember.placeInKingdom = pMembers.size();
    pMembers.push_back(&pMember);
}

/// A member leaves its old kingdom before it joins the next, for it remembers one place only.
template <class Member>
void delist(std::vector<Member*>& pMembers, Member& pMember) {
    if (!isAtItsPlace(pMembers, pMember)) return;
    // Fills the gap without shifting the rest: taking B out of A, B, C, D gives A, D, C, and D now
    // remembers place 1. If the member is itself the last, the two assignments change nothing and
    // the pop removes it.
    Member* last = pMembers.back();
    pMembers[pMember.placeInKingdom] = last;
    last->placeInKingdom = pMember.placeInKingdom;
    pMembers.pop_back();
}

std::vector<std::string> idsOf(const std::vector<Kingdom*>& pKingdoms, const Kingdom& pExcept) {
    std::vector<std::string> ids;
    for (const Kingdom* kingdom : pKingdoms) {
        if (kingdom != &pExcept) ids.push_back(kingdom->id);
    }
    return ids;
}

} // namespace

bool Kingdom::isHostileTo(const Kingdom& pOther) const {
    // The law works both ways: monsters don't seek out others, nor do others seek out monsters.
    if ((monsters || pOther.monsters) && world().worldLaws->world_law_peaceful_monsters.boolVal) return false;
    return isEnemy(&pOther);
}

void Kingdom::addUnit(Actor& pActor) {
    enlist(units, pActor);
    if (!race) race = pActor.race;
}

void Kingdom::removeUnit(Actor& pActor) {
    // Off the list first, then off the throne: the check for death must see the kingdom without
    // this creature.
    delist(units, pActor);
    if (king == &pActor) removeKing();
    checkKingdomDead();
}

void Kingdom::addCity(City& pCity) {
    cities.push_back(&pCity);
    // The first city settles the race if no creature has done so, and the name follows from the
    // race. A name already given stays.
    if (race) return;
    race = pCity.race;
    raceID = race->id;
    if (name.empty()) name = NameGenerator::getKingdomName(race->raceID);
}

void Kingdom::removeCity(City& pCity) {
    // Without a capital, the next `kingdomTick` chooses another from the cities that remain.
    if (capital == &pCity) {
        capital = nullptr;
        capitalID.clear();
    }
    removeFirst(cities, &pCity);
    checkKingdomDead();
}

void Kingdom::addBuilding(Building& pBuilding) {
    enlist(buildings, pBuilding);
}

// No check for death here: `isEmpty` looks at cities and creatures, so buildings alone don't keep
// a kingdom alive.
void Kingdom::removeBuilding(Building& pBuilding) {
    delist(buildings, pBuilding);
}

// The id goes along with the king, or a later `load` could crown the same creature again.
void Kingdom::removeKing() {
    if (king) king->setProfession(UnitProfession::Unit);
    king = nullptr;
    kingID.clear();
}

// Hidden kingdoms may stand empty; only a civilisation falls by it.
void Kingdom::checkKingdomDead() {
    if (isCiv() && isEmpty()) world().kingdoms->destroyKingdom(*this);
}

float Kingdom::distanceBetweenKingdom(const Kingdom& pOther) const {
    // Below zero means that no pair is measured yet, which no real distance can be. Every city is
    // compared with every city of the other side, so the cost grows with the product of the two
    // counts.
    float best = -1;
    for (const City* ours : cities) {
        for (const City* theirs : pOther.cities) {
            const float distance = Toolbox::DistVec3(ours->cityCenter, theirs->cityCenter);
            if (best < 0 || distance < best) best = distance;
        }
    }
    return best;
}

Kingdom* Kingdom::nearestOf(const std::vector<Kingdom*>& pKingdoms) const {
    Kingdom* nearest = nullptr;
    float best = 0;
    for (Kingdom* other : pKingdoms) {
        if (other == this) continue;
        const float distance = distanceBetweenKingdom(*other);
        // Only a strictly smaller distance replaces the choice: of 30, 12 and 12 the second is
        // kept.
        if (nearest && distance >= best) continue;
        nearest = other;
        best = distance;
    }
    return nearest;
}

int Kingdom::countZones() const {
    int count = 0;
    for (const City* city : cities) count += countOf(city->zones);
    return count;
}

void Kingdom::createColors(int pColorID, std::vector<int>& pColourUses) {
    // The choice is made, and may draw a random number, even when a saved colour is kept.
    const int free = KingdomColors::prepareByUses(pColourUses);
    // Gives back the colour it holds before it takes one, or it would count twice. A kingdom that
    // keeps its colour takes that count from 1 to 0 and back to 1.
    if (KingdomColors::validIndex(colorID) != KingdomColors::NONE) --pColourUses[colorID];
    colorID = KingdomColors::validIndex(pColorID);
    if (colorID == KingdomColors::NONE) colorID = free;
    ++pColourUses[colorID];
    kingdomColor = &KingdomColors::list[colorID];
    // A seed already set stays, so loading a kingdom doesn't change its banner.
    if (bannerSeed == -1) bannerSeed = Toolbox::randomInt(0, BANNER_SEEDS);
}

void Kingdom::update(float pElapsed) {
    timeWithoutCity = cities.empty() ? timeWithoutCity + pElapsed : 0;
    if (timerEvent > 0) {
        checkRelationships();
        timerEvent -= pElapsed;
        // Only a waiting kingdom ends its attack here, forgets its target and starts a rest. In
        // another state the timer just runs out and is no longer counted down.
        if (timerEvent <= 0 && eventState == KingdomEventState::Wait) {
            clearTarget();
            eventState = KingdomEventState::Idle;
            timerEvent = Toolbox::randomFloat(0, REST_AFTER_ATTACK_SPREAD) + REST_AFTER_ATTACK_SECONDS;
        }
    }
    if (timerLoyalty > 0) timerLoyalty -= pElapsed;
}

void Kingdom::clearTarget() {
    target_kingdom = nullptr;
    target_city = nullptr;
}

void Kingdom::checkRelationships() {
    // Gathered first: each fall changes the lists.
    std::vector<Kingdom*> fallen;
    // The two lists share no kingdom, as `setDiplomacyState` takes it off one side before it joins
    // the other, so none is gathered twice.
    for (const std::vector<Kingdom*>* known : {&civs_allies, &civs_enemies}) {
        for (Kingdom* other : *known) {
            if (other->isEmpty()) fallen.push_back(other);
        }
    }
    for (Kingdom* other : fallen) world().kingdoms->destroyKingdom(*other);
}

void Kingdom::kingdomTick() {
    // The capital comes first, for `findKing` picks among its citizens and gives up without one.
    if (!capital) findCapital();
    if (!king) findKing();
}

void Kingdom::findCapital() {
    if (cities.empty()) return;
    // `max_element` returns the first of equals, so the shuffle leaves a tie in buildings to
    // chance. Unlike `units`, this list may be reordered, as cities remember no place in it.
    ListExtensions::Shuffle(cities);
    capital = *std::max_element(cities.begin(), cities.end(), [](const City* pLeft, const City* pRight) {
        return pLeft->buildings.size() < pRight->buildings.size();
    });
    capitalID = capital->data.cityID;
}

void Kingdom::findKing() {
    // Ten citizens are enough and nine are not; a later tick tries again.
    if (!capital || capital->getPopulationUnits() < CITIZENS_FOR_A_KING) return;
    ListExtensions::Shuffle(capital->units);
    Actor* best = nullptr;
    for (Actor* citizen : capital->units) {
        if (citizen->isProfession(UnitProfession::Baby)) continue;
        // Strictly better only, so the first one met among equals wins, and the shuffle above
        // makes that random.
        if (!best || citizen->curStats.diplomacy > best->curStats.diplomacy) best = citizen;
    }
    if (!best) return;

    best->setProfession(UnitProfession::King);
    king = best;
    kingID = best->data.actorID;
    WorldLog::log("king_new", name, best->data.firstName).unit = best;
}

void Kingdom::makeSurvivorsToNomads() {
    // A copy: each of them leaves the list.
    for (Actor* survivor : std::vector(units)) {
        if (!survivor->isAlive()) continue;
        if (survivor->stats->race == "boat") {
            survivor->killHimself(true);
            continue;
        }
        survivor->cancelEverything();
        survivor->setKingdom(world().kingdoms->refugeFor(*survivor->stats));
    }
    // Drops those passed over as dead. Should one of them be delisted later, its place lies beyond
    // the emptied list and nothing is touched.
    units.clear();
}

void Kingdom::setDiplomacyState(Kingdom& pTarget, DiplomacyState pState) {
    // Only the sides that name the target are searched: a new kingdom makes peace with every other, and a world of
    // thousands would otherwise search thousands of lists thousands of times.
    if (isAlly(pTarget)) {
        removeFirst(allies, &pTarget);
        removeFirst(civs_allies, &pTarget);
    }
    if (isListedEnemy(pTarget)) {
        removeFirst(enemies, &pTarget);
        removeFirst(civs_enemies, &pTarget);
    }
    const bool allied = pState == DiplomacyState::Ally;
    // The flags decide which lists the next change searches, so they must match the lists. With a
    // flag wrongly unset, the old entry would stay and the target could be listed twice.
    setListed(alliedByIndex, pTarget, allied);
    setListed(enemyByIndex, pTarget, pState == DiplomacyState::War);
    if (pState == DiplomacyState::Clear) return;

    (allied ? allies : enemies).push_back(&pTarget);
    if (isCiv() && pTarget.isCiv()) (allied ? civs_allies : civs_enemies).push_back(&pTarget);
}

// Lists and flags go together, or `isAlly` would still say yes for a kingdom that no list names.
void Kingdom::clear() {
    race = nullptr;
    cities.clear();
    units.clear();
    buildings.clear();
    for (std::vector<Kingdom*>* side : {&allies, &enemies, &civs_allies, &civs_enemies}) side->clear();
    alliedByIndex.clear();
    enemyByIndex.clear();
}

// Narrower than `isEnemy`, which also holds for a kingdom with no relation at all.
bool Kingdom::isListedEnemy(const Kingdom& pOther) const {
    return pOther.index < enemyByIndex.size() && enemyByIndex[pOther.index];
}

// Grown only to list one: beyond its end, no kingdom is listed.
void Kingdom::setListed(std::vector<bool>& pByIndex, const Kingdom& pOther, bool pListed) {
    // Listing index 9 in a vector of 4 grows it to 10, with the other new places unset.
    if (pListed && pOther.index >= pByIndex.size()) pByIndex.resize(pOther.index + 1);
    if (pOther.index < pByIndex.size()) pByIndex[pOther.index] = pListed;
}

// Ids stand in for the pointers, which would mean nothing after a reload. Only relations between
// civilisations are kept.
void Kingdom::save() {
    saved_allies = idsOf(civs_allies, *this);
    saved_enemies = idsOf(civs_enemies, *this);
}

// Counts the colours afresh for this one kingdom; a caller that loads several can share one count
// through the other `load`.
void Kingdom::load() {
    std::vector<int> uses = world().kingdoms->colourUses();
    load(uses);
}

void Kingdom::load(std::vector<int>& pColourUses) {
    // An id that matches no member leaves the capital or the throne empty, and `kingdomTick` then
    // fills it as usual.
    for (City* city : cities) {
        if (city->data.cityID == capitalID) capital = city;
    }
    for (Actor* unit : units) {
        if (unit->data.actorID == kingID) king = unit;
    }
    if (king) king->setProfession(UnitProfession::King);
    if (!race) race = AssetManager::raceLibrary.find(raceID);
    createColors(colorID, pColourUses);

    KingdomManager& kingdoms = *world().kingdoms;
    // Goes through the manager, as the kingdom's own `setDiplomacyState` sets one direction only.
    for (const std::string& ally : saved_allies) kingdoms.setDiplomacyState(id, ally, DiplomacyState::Ally);
    for (const std::string& enemy : saved_enemies) kingdoms.setDiplomacyState(id, enemy, DiplomacyState::War);
}
