// War and peace. Every two seconds it ranks the civilisations by power, and lets each attack, declare war, sue for
// peace or suffer a revolt.
#pragma once

#include "civilisation/kingdoms/DiplomacyRelation.h"
#include "civilisation/kingdoms/KingdomOpinion.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class KingdomManager;

class DiplomacyManager {
public:
    explicit DiplomacyManager(KingdomManager& pKingdoms) : kingdoms(pKingdoms) {}

    void update(float pElapsed);
    void clear();

    /// Made on first use, and good until one of the two falls.
    DiplomacyRelation& getRelation(Kingdom& pFirst, Kingdom& pSecond);
    /// Those of any of them, in one pass.
    void removeRelations(std::span<Kingdom* const> pKingdoms);
    KingdomOpinion getOpinion(const Kingdom& pMain, const Kingdom& pTarget) const {
        return KingdomOpinion::calculate(pMain, pTarget);
    }
    /// By its creatures and cities as they are now; `Kingdom::power` is this at the last tick.
    static int powerOf(const Kingdom& pKingdom);

    void startWar(Kingdom& pKingdom, Kingdom& pTarget, bool pLog = true);
    void startPeace(Kingdom& pKingdom, Kingdom& pTarget, bool pLog = true);
    void makeAllFriendlyTo(Kingdom& pKingdom);
    /// War on a random ally, and peace with a random enemy.
    void eventSpite(Kingdom& pKingdom);
    void eventFriendship(Kingdom& pKingdom);

    std::vector<DiplomacyRelation> save() const;
    /// After `KingdomManager::checkKingdoms`, which settles who is at war: this brings back the dates and timeouts.
    void load(std::span<const DiplomacyRelation> pSaved);

    // The two most powerful civilisations at the last tick.
    Kingdom* kingdom_supreme = nullptr;
    Kingdom* kingdom_second = nullptr;

private:
    void newDiplomacyTick();
    void findSupremeKingdom();
    void tryNewPeace(Kingdom& pKingdom);
    void tryNewWar(Kingdom& pKingdom);
    void newDiplomacyEvent(Kingdom& pKingdom, Kingdom& pTarget);
    bool wantsWar(const Kingdom& pKingdom, const Kingdom& pTarget) const;
    bool wantsPeace(const Kingdom& pKingdom, const Kingdom& pTarget, int pWarSince) const;

    KingdomManager& kingdoms;
    /// By the two kingdoms' indices.
    std::unordered_map<uint64_t, DiplomacyRelation> relations_dict;
    /// Those between two civilisations, oldest first.
    std::vector<DiplomacyRelation*> relations_civs;
    float diplomacyTick = 0;
};
