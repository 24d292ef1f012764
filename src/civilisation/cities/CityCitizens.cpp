// Who lives in a city, who leads it, and who is born there.
#include "civilisation/WorldLog.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "persistence/Achievements.h"
#include "world/DebugConfig.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

namespace {

constexpr int MEGAPOLIS_POPULATION = 200;
constexpr int POPULATION_FOR_A_LEADER = 10;
constexpr int YOUNGEST_PARENT = 19;

bool worksAs(const Actor& pActor, UnitProfession pProfession) {
    return pActor.isProfession(pProfession) && !pActor.stats->baby;
}

// Plague always rules a parent out; an infection alone does so on a coin toss.
bool isTooIllToBear(const Actor& pParent) {
    return (pParent.haveTrait(Trait::infected) && Toolbox::randomBool()) || pParent.haveTrait(Trait::plague);
}

} // namespace

void City::addNewUnit(Actor& pActor, bool pSetKingdom, bool pSetJob) {
    // Nobody is a citizen of two cities: the old one would go on naming it after its death.
    if (pActor.city) pActor.city->removeCitizen(pActor, false);

    pActor.setCity(this, pSetJob);
    units.push_back(&pActor);
    cityStatusDirty = true;
    if (race->raceID == RaceID::Human && countOf(units) >= MEGAPOLIS_POPULATION) {
        Achievements::unlock("achievementMegapolis");
    }
    if (pSetKingdom) pActor.setKingdom(kingdom);
}

// The creature's own link to the city is left alone; addNewUnit overwrites it straight after this
// call.
void City::removeCitizen(Actor& pActor, bool pKilled) {
    removeFirst(units, &pActor);
    cityStatusDirty = true;
    if (pKilled) {
        ++data.deaths;
        if (kingdom) ++kingdom->deaths;
    }
    // The handle and the saved id go together, or a save would name a leader who has left.
    if (leader == &pActor) {
        leader = nullptr;
        data.leaderID.clear();
    }
    if (kingdom && kingdom->king == &pActor) {
        kingdom->removeKing();
        WorldLog::log("king_dead", kingdom->name, pActor.data.firstName).kingdom = kingdom;
    }
}

int City::countProfession(UnitProfession pProfession) const {
    // With the option off every profession counts as empty: getRandomCitizen then finds nobody,
    // and updateAge collects no tax.
    if (!DebugConfig::isOn(DebugOption::SystemUseCitizensDict)) return 0;
    int count = 0;
    for (const Actor* unit : units) count += worksAs(*unit, pProfession);
    return count;
}

Actor* City::getRandomCitizen(UnitProfession pProfession) const {
    const int count = countProfession(pProfession);
    if (count == 0) return nullptr;

    int toSkip = ListExtensions::rnd.range(0, count);
    for (Actor* unit : units) {
        // The skip count drops only on a match, since the profession is tested first. Starting
        // from 2, the third match is returned.
        if (worksAs(*unit, pProfession) && toSkip-- == 0) return unit;
    }
    return nullptr;
}

int City::countInHouses() const {
    int count = 0;
    for (const Actor* unit : units) count += unit->insideBuilding != nullptr;
    return count;
}

void City::findLeader() {
    if (leader || countOf(units) < POPULATION_FOR_A_LEADER) return;

    // The comparison below keeps the first of equals, so shuffling lets chance decide between
    // citizens of the same diplomacy. It also reorders units for everyone else.
    ListExtensions::Shuffle(units);
    Actor* best = nullptr;
    for (Actor* unit : units) {
        if (!unit->isProfession(UnitProfession::Unit)) continue;
        if (!best || unit->curStats.diplomacy > best->curStats.diplomacy) best = unit;
    }
    if (best) makeLeader(*best);
}

void City::makeLeader(Actor& pActor) {
    leader = pActor;
    data.leaderID = pActor.data.actorID;
    // A king can lead his own city too, and keeps his profession as king.
    if (kingdom->king != &pActor) pActor.setProfession(UnitProfession::Leader);
}

void City::loadLeader() {
    // If the saved leader is no longer among the citizens, nobody is named here, and the next
    // cityTick looks for a new one through findLeader.
    if (data.leaderID.empty()) return findLeader();
    for (Actor* unit : units) {
        if (unit->data.actorID == data.leaderID) return makeLeader(*unit);
    }
}

void City::newUnitTick() {
    if (!DebugConfig::isOn(DebugOption::SystemProduceNewCitizens)) return;
    const Building* house = getBuildingType(BuildingType::House);
    if (!house || data.storage.get("food") <= 0 || status.homesFree == 0) return;

    Actor* parent = getRandomParent(nullptr);
    if (!parent || isTooIllToBear(*parent)) return;
    // May be nothing, as one parent is enough. Only the first parent's health is tested.
    Actor* otherParent = getRandomParent(parent);
    Actor* baby = world().createNewUnit("baby_" + race->id, house->currentTile);
    // Food, homes and birth counts are touched only after this point, so a failed birth costs
    // nothing.
    if (!baby) return;

    for (Actor* each : {parent, otherParent}) {
        if (!each) continue;
        baby->inheritTraits(*each);
        ++each->data.children;
    }
    addNewUnit(*baby);
    data.storage.change("food", -1);
    // addNewUnit has only marked the status dirty. Until the next update recounts it, this keeps
    // the number of free homes right.
    --status.homesFree;
    ++data.born;
    ++kingdom->born;
    addProgress(1);
}

Actor* City::getRandomParent(const Actor* pIgnore) {
    ListExtensions::ShuffleOne(units);
    for (Actor* unit : units) {
        // The first match after the shuffle wins; age 19 itself is old enough.
        if (unit != pIgnore && unit->data.age >= YOUNGEST_PARENT) return unit;
    }
    return nullptr;
}
