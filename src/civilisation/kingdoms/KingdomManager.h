// All the kingdoms of the world: it founds and ends them, steps them, and sets how they stand to each other.
#pragma once

#include "civilisation/kingdoms/DiplomacyManager.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "platform/core/StringMap.h"

#include <memory>
#include <span>

struct ActorStats;

class KingdomManager {
public:
    KingdomManager();

    void update(float pElapsed);
    void updateAge();
    /// For a new world: only the hidden kingdoms remain, empty, and allied as at first.
    void clear();

    /// Founds a civilisation for the city, at peace with all the others.
    Kingdom& makeNewKingdom(City& pCity);
    /// Harmless for one that has fallen already.
    void destroyKingdom(Kingdom& pKingdom);

    /// The one way to change how two kingdoms stand to each other.
    void setDiplomacyState(Kingdom& pFirst, Kingdom& pSecond, DiplomacyState pState);
    /// Does nothing when an id names no kingdom.
    void setDiplomacyState(std::string_view pFirstID, std::string_view pSecondID, DiplomacyState pState);
    /// Allies a civilisation with the hidden kingdoms that are friends of its race.
    void checkHiddenAllies(Kingdom& pKingdom);

    // Each of these may find nothing.
    Kingdom* getKingdomByID(std::string_view pID) const;
    Kingdom* getHidden(std::string_view pID) const;
    /// Where a creature goes when its civilisation falls: to its race's nomads, or else to its species' own side.
    Kingdom* refugeFor(const ActorStats& pSpecies) const;
    /// A civilisation.
    Kingdom* getRandom();

    // Saves hold the civilisations only.
    std::vector<KingdomData> save();
    /// Call `Kingdom::load` once its cities and creatures have joined it.
    Kingdom& addKingdom(KingdomData pSaved);
    /// How many civilisations hold each colour set.
    std::vector<int> colourUses() const;
    /// `Kingdom::load` for every civilisation, once its cities and creatures have joined it.
    void loadCivilisations();
    /// After loading: drops the empty civilisations, and sets those that are no allies at war.
    void checkKingdoms();

    /// The hidden kingdoms, then the civilisations in the order of their founding, until the kingdom list window
    /// sorts it by population.
    std::vector<Kingdom*> list;
    /// Every diplomacy tick sorts these by power, the strongest first.
    std::vector<Kingdom*> list_civs;
    /// The hidden kingdom of the golden brains, which monsters are drawn to.
    Kingdom* goldenBrain = nullptr;
    DiplomacyManager diplomacyManager{*this};

private:
    Kingdom& newRecord(KingdomData pData);
    void newHiddenKingdom(KingdomData pData);
    void makeDefaultAlliances();
    void makeAllies(Kingdom& pKingdom, std::initializer_list<std::string_view> pHiddenIDs);
    void enter(Kingdom& pKingdom);
    /// Out of every list and relation, in this order, as if each went alone.
    void strikeOff(std::span<Kingdom* const> pFallen);
    bool canSetAllAtWarAtOnce() const;
    void setAllAtWarAtOnce();

    /// By `Kingdom::index`: the hidden ones come first.
    std::vector<std::unique_ptr<Kingdom>> records;
    StringMap<Kingdom*> hiddenKingdoms;
    /// Those of `list`, so that a save's many ids are each found at once. Ids are never shared: a load drops a
    /// second kingdom of an id, and new ones are made unique.
    StringMap<Kingdom*> inPlayByID;
    float kingdomTick = 0;
};
