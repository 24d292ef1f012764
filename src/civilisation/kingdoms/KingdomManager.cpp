/*
 * Owns a record for each kingdom and keeps several views of them in step: `list`, `list_civs`, the
 * map of ids in play and the relations in the diplomacy manager. A kingdom comes in through
 * `newRecord` and then `enter`. When it falls, `strikeOff` takes it out of the views, but its
 * record stays until `clear`, so pointers and indices to it still hold. Ties between two kingdoms
 * in play go through `setDiplomacyState`, which writes both sides. A load runs `addKingdom`,
 * `loadCivilisations` and `checkKingdoms`, in that order.
 */
#include "civilisation/kingdoms/KingdomManager.h"

#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorStats.h"
#include "civilisation/WorldLog.h"
#include "civilisation/cities/City.h"
#include "powers/GodPower.h"
#include "ui/Interface.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/ZoneCalculator.h"

#include <limits>

namespace {

constexpr float TICK_SECONDS = 1;
constexpr float SECONDS_WITHOUT_CITY = 200;

// `refugeFor` puts "nomads_" before a species' race to find these, so the rest of each id has to
// match a race's name: "orc" leads to "nomads_orc".
constexpr std::array NOMADS{"nomads_human", "nomads_elf", "nomads_orc", "nomads_dwarf"};
constexpr std::array MONSTERS{"goldenBrain", "corruptedBrain", "tumor",         "neutral_animals",
                              "wolves",      "bears",          "demons",        "walkers",
                              "dragons",     "aliens",         "piranhas",      "bandits",
                              "undead",      "living_plants",  "living_houses", "ants",
                              "santa",       "rats",           "crab",          "snowman"};

bool areRelationsShownOf(const Kingdom& pKingdom) {
    const GodPower* power = Interface::selectedPower();
    return Config::selectedKingdom == &pKingdom && power && power->id == "relations";
}

} // namespace

// The hidden kingdoms are made before any other, so they take the lowest indices, and `clear`
// relies on that. The alliances come last, because they look the kingdoms up by id.
KingdomManager::KingdomManager() {
    newHiddenKingdom({.id = "mad", .monsters = true, .mad = true});
    for (const char* id : NOMADS) newHiddenKingdom({.id = id, .nomads = true});
    newHiddenKingdom({.id = "nature", .nature = true, .monsters = true});
    for (const char* id : MONSTERS) newHiddenKingdom({.id = id, .monsters = true});
    goldenBrain = getHidden("goldenBrain");
    makeDefaultAlliances();
}

// The index is the number of records before this one goes in, so `records[i]->index` is `i`.
// Growth moves only the owning pointers, so references given out earlier stay good.
Kingdom& KingdomManager::newRecord(KingdomData pData) {
    return *records.emplace_back(std::make_unique<Kingdom>(records.size(), std::move(pData)));
}

void KingdomManager::newHiddenKingdom(KingdomData pData) {
    Kingdom& kingdom = newRecord(std::move(pData));
    kingdom.name = kingdom.id;
    kingdom.hidden = true;
    hiddenKingdoms[kingdom.id] = &kingdom;
    enter(kingdom);
}

// `try_emplace` leaves the first holder of an id in place, so a later kingdom with the same id
// would be listed but not found by that id.
void KingdomManager::enter(Kingdom& pKingdom) {
    list.push_back(&pKingdom);
    if (pKingdom.isCiv()) list_civs.push_back(&pKingdom);
    inPlayByID.try_emplace(pKingdom.id, &pKingdom);
}

// `turnOf` is looked up by `Kingdom::index` and gives each fallen kingdom its place in `pFallen`,
// or STAYS for the rest. One array thus tells both whether a kingdom falls and whether it falls
// before another, without a search. Fallen records are kept, so every index fits.
void KingdomManager::strikeOff(std::span<Kingdom* const> pFallen) {
    constexpr size_t STAYS = std::numeric_limits<size_t>::max();
    std::vector<size_t> turnOf(records.size(), STAYS);
    for (size_t turn = 0; turn < pFallen.size(); ++turn) turnOf[pFallen[turn]->index] = turn;
    const auto falls = [&](const Kingdom* pKingdom) { return turnOf[pKingdom->index] != STAYS; };
    // All at once: a save can hold thousands of them, and each alone would walk the whole list again.
    std::erase_if(list, falls);
    std::erase_if(list_civs, falls);
    // The pointer is compared as well as the id, so that a kingdom which never held the entry, or
    // has lost it already, does not take another one out of the map.
    for (Kingdom* fallen : pFallen) {
        const auto found = inPlayByID.find(fallen->id);
        if (found != inPlayByID.end() && found->second == fallen) inPlayByID.erase(found);
    }
    for (size_t turn = 0; turn < pFallen.size(); ++turn) {
        Kingdom& fallen = *pFallen[turn];
        // Those who counted it a friend or a foe would go on naming, and saving, a kingdom that is out of play.
        // Sides are kept both ways, so they are the ones it names itself. One that falls later in the same call
        // is still in play at this one's turn.
        std::vector<Kingdom*> sides = fallen.allies;
        sides.insert(sides.end(), fallen.enemies.begin(), fallen.enemies.end());
        for (Kingdom* other : sides) {
            // All the fallen have left the map by now, so those still waiting for their turn are
            // told by `turnOf`. If A (turn 0) and B (turn 1) are allies, B strikes A off its lists
            // at A's turn, but at B's turn A is gone and its lists are left alone. A kingdom that
            // names itself is passed over.
            const bool inPlay = getKingdomByID(other->id) == other || (falls(other) && turnOf[other->index] > turn);
            if (other != &fallen && inPlay) other->setDiplomacyState(fallen, DiplomacyState::Clear);
        }
    }
    diplomacyManager.removeRelations(pFallen);
}

// Counts only civilisations in play, so the colours of a fallen one are free again. The check
// keeps a kingdom without a valid colour set from indexing outside `uses`.
std::vector<int> KingdomManager::colourUses() const {
    std::vector<int> uses(KingdomColors::list.size());
    for (const Kingdom* kingdom : list_civs) {
        if (KingdomColors::validIndex(kingdom->colorID) != KingdomColors::NONE) ++uses[kingdom->colorID];
    }
    return uses;
}

// Each pair needs naming from one side only, since `setDiplomacyState` writes both.
void KingdomManager::makeDefaultAlliances() {
    makeAllies(*getHidden("neutral_animals"),
               {"rats", "wolves", "bears", "bandits", "nomads_human", "nomads_elf", "nomads_dwarf", "living_houses"});
    makeAllies(*getHidden("bears"), {"nomads_elf"});
    makeAllies(*getHidden("wolves"), {"nomads_elf"});
    makeAllies(*getHidden("living_plants"), {"nomads_elf", "neutral_animals", "bears", "wolves"});
    makeAllies(*getHidden("goldenBrain"), {"wolves", "bears", "neutral_animals", "rats", "nomads_human", "nomads_elf",
                                           "nomads_dwarf", "nomads_orc", "living_houses", "living_plants"});
    makeAllies(*getHidden("corruptedBrain"), {"mad"});
    // Both ids name the same kingdom, which is thus at war with itself.
    setDiplomacyState("mad", "mad", DiplomacyState::War);
    makeAllies(*getHidden("snowman"), {"nomads_human", "nomads_elf", "nomads_dwarf", "nomads_orc", "living_houses",
                                       "living_plants", "neutral_animals", "walkers"});
}

// The golden brains are befriended before the race is looked at, so a kingdom without a race, or
// with one that has no case here, still gets that one ally.
void KingdomManager::checkHiddenAllies(Kingdom& pKingdom) {
    makeAllies(pKingdom, {"goldenBrain"});
    if (!pKingdom.race) return;
    switch (pKingdom.race->raceID) {
    case RaceID::Human: return makeAllies(pKingdom, {"nomads_human", "neutral_animals"});
    case RaceID::Orc: return makeAllies(pKingdom, {"nomads_orc", "neutral_animals"});
    case RaceID::Elf:
        return makeAllies(pKingdom, {"nomads_elf", "neutral_animals", "living_plants", "bears", "wolves"});
    case RaceID::Dwarf: return makeAllies(pKingdom, {"nomads_dwarf", "neutral_animals"});
    default: return;
    }
}

// Each id must be one that the constructor registered, as the result of the lookup is dereferenced
// unchecked.
void KingdomManager::makeAllies(Kingdom& pKingdom, std::initializer_list<std::string_view> pHiddenIDs) {
    for (const std::string_view id : pHiddenIDs) setDiplomacyState(pKingdom, *getHidden(id), DiplomacyState::Ally);
}

// A tie is held in three places: the shared relation and the lists of each side. They have to
// change together, or the two kingdoms would disagree on how they stand.
void KingdomManager::setDiplomacyState(Kingdom& pFirst, Kingdom& pSecond, DiplomacyState pState) {
    diplomacyManager.getRelation(pFirst, pSecond).state = pState;
    pFirst.setDiplomacyState(pSecond, pState);
    pSecond.setDiplomacyState(pFirst, pState);
    // Borders are coloured by relation, and only civilisations have any.
    if (pFirst.isCiv() || pSecond.isCiv()) world().zoneCalculator->allDirty();
}

void KingdomManager::setDiplomacyState(std::string_view pFirstID, std::string_view pSecondID, DiplomacyState pState) {
    Kingdom* first = getKingdomByID(pFirstID);
    Kingdom* second = getKingdomByID(pSecondID);
    if (first && second) setDiplomacyState(*first, *second, pState);
}

// The countdown restarts at a full second and drops what was left over, so a step of 3 seconds
// still gives one tick. The tick loop walks `list_civs` directly, so a kingdom's tick must not add
// to or remove from it.
void KingdomManager::update(float pElapsed) {
    kingdomTick -= pElapsed;
    if (kingdomTick < 0) {
        kingdomTick = TICK_SECONDS;
        for (Kingdom* kingdom : list_civs) kingdom->kingdomTick();
    }
    // By index: a kingdom's step can find that others have fallen.
    for (size_t i = 0; i < list_civs.size();) {
        Kingdom& kingdom = *list_civs[i];
        if (kingdom.timeWithoutCity > SECONDS_WITHOUT_CITY) {
            // This takes the kingdom out of `list_civs`, and the next one slides into place `i`,
            // so `i` must not advance.
            destroyKingdom(kingdom);
        } else {
            kingdom.update(pElapsed);
            ++i;
        }
    }
    diplomacyManager.update(pElapsed);
}

void KingdomManager::updateAge() {
    for (Kingdom* kingdom : list_civs) ++kingdom->age;
}

// The lists hold bare pointers into `records`, so they are emptied before any record goes. The
// hidden kingdoms survive as the same objects, which keeps `hiddenKingdoms` and `goldenBrain`
// valid.
void KingdomManager::clear() {
    diplomacyManager.clear();
    list.clear();
    list_civs.clear();
    inPlayByID.clear();
    kingdomTick = 0;
    // As the hidden kingdoms fill the front of `records`, cutting from the back down to their
    // number removes just the others.
    while (records.size() > hiddenKingdoms.size()) {
        destroyLater(std::move(records.back()));
        records.pop_back();
    }
    for (const auto& kingdom : records) {
        kingdom->clear();
        enter(*kingdom);
    }
    makeDefaultAlliances();
}

// The colours are counted before `enter`, so the new kingdom is not among the holders it has to
// choose around.
Kingdom& KingdomManager::makeNewKingdom(City& pCity) {
    Kingdom& kingdom = newRecord({.id = Toolbox::generateID()});
    std::vector<int> uses = colourUses();
    kingdom.createColors(KingdomColors::NONE, uses);
    pCity.setKingdom(&kingdom);
    enter(kingdom);
    checkHiddenAllies(kingdom);
    WorldLog::log("kingdom_new", kingdom.name).kingdom = kingdom;
    diplomacyManager.makeAllFriendlyTo(kingdom);
    return kingdom;
}

// The `alive` flag lets the fall be logged once, even if this is called again for the same
// kingdom.
void KingdomManager::destroyKingdom(Kingdom& pKingdom) {
    Kingdom* fallen[] = {&pKingdom};
    strikeOff(fallen);
    if (areRelationsShownOf(pKingdom)) Interface::unselectAllPowers();
    if (pKingdom.alive) {
        pKingdom.alive = false;
        WorldLog::log("kingdom_destroyed", pKingdom.name);
    }
    pKingdom.makeSurvivorsToNomads();
}

Kingdom* KingdomManager::getKingdomByID(std::string_view pID) const {
    const auto found = inPlayByID.find(pID);
    return found == inPlayByID.end() ? nullptr : found->second;
}

Kingdom* KingdomManager::getHidden(std::string_view pID) const {
    const auto found = hiddenKingdoms.find(pID);
    return found == hiddenKingdoms.end() ? nullptr : found->second;
}

// Null when the species' race has no nomads and its own kingdom id names no hidden kingdom.
Kingdom* KingdomManager::refugeFor(const ActorStats& pSpecies) const {
    Kingdom* nomads = getHidden("nomads_" + pSpecies.race);
    return nomads ? nomads : getHidden(pSpecies.kingdom);
}

// Shuffles `list_civs` itself, not a copy: the order by power is lost until it is next sorted, and
// this must not be called from a loop over that list.
Kingdom* KingdomManager::getRandom() {
    if (list_civs.empty()) return nullptr;
    ListExtensions::Shuffle(list_civs);
    return list_civs.front();
}

std::vector<KingdomData> KingdomManager::save() {
    std::vector<KingdomData> saved;
    for (Kingdom* kingdom : list_civs) {
        // Must come before the copy, which takes only the `KingdomData` part as it stands at that
        // moment.
        kingdom->save();
        saved.push_back(*kingdom);
    }
    return saved;
}

Kingdom& KingdomManager::addKingdom(KingdomData pSaved) {
    // Whatever a file claims, it cannot add to the hidden kingdoms.
    pSaved.hidden = false;
    Kingdom& kingdom = newRecord(std::move(pSaved));
    enter(kingdom);
    return kingdom;
}

void KingdomManager::loadCivilisations() {
    // Each one chooses its colours from those that all the others hold at its turn.
    std::vector<int> uses = colourUses();
    // Walks a copy, so that a load which changes or reorders `list_civs` cannot upset the loop.
    for (Kingdom* kingdom : std::vector(list_civs)) kingdom->load(uses);
}

// The empty ones are gathered first because `strikeOff` edits the list being walked. They go
// without the log entry and the survivors' step of `destroyKingdom`.
void KingdomManager::checkKingdoms() {
    std::vector<Kingdom*> empty;
    for (Kingdom* kingdom : list_civs) {
        if (kingdom->isEmpty()) empty.push_back(kingdom);
    }
    strikeOff(empty);
    if (canSetAllAtWarAtOnce()) {
        setAllAtWarAtOnce();
        return;
    }
    for (Kingdom* first : list_civs) {
        for (Kingdom* second : list_civs) {
            if (first != second && !first->isAlly(*second)) setDiplomacyState(*first, *second, DiplomacyState::War);
        }
    }
}

// Pair after pair, each side's lists would be searched for the other, which a save of thousands of kingdoms makes a
// wait of minutes. What the pairs leave behind is known beforehand wherever alliances go both ways and no list names
// a kingdom twice, as play keeps them: each side's lists are then rebuilt once.
bool KingdomManager::canSetAllAtWarAtOnce() const {
    // Suppose A counts B as an ally but not the other way round. Pair by pair, B's turn sets them
    // at war, while the quick way asks only the earlier of the two about their relation and could
    // miss it. Such a save takes the slow way.
    for (size_t i = 0; i < list_civs.size(); ++i) {
        for (size_t j = i + 1; j < list_civs.size(); ++j) {
            if (list_civs[i]->isAlly(*list_civs[j]) != list_civs[j]->isAlly(*list_civs[i])) return false;
        }
    }
    // Each list gets a stamp of its own, from 1 up, so the marks need no clearing in between. A
    // kingdom may stand in both `allies` and `civs_allies`, but meeting the current stamp again
    // means that one list names it twice.
    std::vector<int> listed(records.size(), 0);
    int stamp = 0;
    for (const Kingdom* kingdom : list_civs) {
        for (const std::vector<Kingdom*>* side :
             {&kingdom->allies, &kingdom->enemies, &kingdom->civs_allies, &kingdom->civs_enemies}) {
            ++stamp;
            for (const Kingdom* other : *side) {
                if (listed[other->index] == stamp) return false;
                listed[other->index] = stamp;
            }
        }
    }
    return true;
}

/// The same relations, made in the same order, and the same lists as the pairs one by one would leave: a side's
/// foes from the civilisations come last, in the list's order, after those it had besides.
void KingdomManager::setAllAtWarAtOnce() {
    bool anyWar = false;
    for (size_t i = 0; i < list_civs.size(); ++i) {
        for (size_t j = i + 1; j < list_civs.size(); ++j) {
            if (list_civs[i]->isAlly(*list_civs[j])) continue;
            diplomacyManager.getRelation(*list_civs[i], *list_civs[j]).state = DiplomacyState::War;
            anyWar = true;
        }
    }
    std::vector<bool> foe(records.size(), false);
    std::vector<Kingdom*> foes;
    for (Kingdom* kingdom : list_civs) {
        // The foes are worked out before this kingdom's own lists are touched, since `isAlly` has
        // to answer from the old state.
        foes.clear();
        for (Kingdom* other : list_civs) {
            const bool isFoe = other != kingdom && !kingdom->isAlly(*other);
            foe[other->index] = isFoe;
            if (isFoe) foes.push_back(other);
        }
        for (std::vector<Kingdom*>* side :
             {&kingdom->allies, &kingdom->enemies, &kingdom->civs_allies, &kingdom->civs_enemies}) {
            // Foes leave all four lists before they are appended, so an old foe is moved, not
            // doubled: with B and C as foes, `enemies` of B, mad becomes mad, B, C.
            std::erase_if(*side, [&](const Kingdom* pOther) { return foe[pOther->index]; });
        }
        kingdom->enemies.insert(kingdom->enemies.end(), foes.begin(), foes.end());
        kingdom->civs_enemies.insert(kingdom->civs_enemies.end(), foes.begin(), foes.end());
        for (const Kingdom* other : foes) {
            foe[other->index] = false;
            // The marks by index have to agree with the `enemies` list just rebuilt.
            Kingdom::setListed(kingdom->enemyByIndex, *other, true);
        }
    }
    if (anyWar) world().zoneCalculator->allDirty();
}
