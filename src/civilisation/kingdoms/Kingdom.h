// A side in the world: a civilisation that a city founded, or one of the hidden kingdoms of nomads, animals and
// monsters. A kingdom that has fallen keeps its record until the world is reset, so plain pointers to it are safe.
#pragma once

#include "civilisation/kingdoms/KingdomData.h"
#include "platform/core/Handle.h"

class Actor;
class Building;
class City;
struct KingdomColor;
struct Race;
enum class DiplomacyState;

class Kingdom : public Tracked, public KingdomData {
public:
    /// `KingdomManager` makes them.
    Kingdom(size_t pIndex, KingdomData pData) : KingdomData(std::move(pData)), index(pIndex) {}

    bool isCiv() const { return !hidden; }
    bool isAlly(const Kingdom& pOther) const {
        return pOther.index < alliedByIndex.size() && alliedByIndex[pOther.index];
    }
    /// In a fight, whoever is no ally is an enemy, at war or not.
    bool isEnemy(const Kingdom* pOther) const {
        if (!pOther) return true;
        if (!pOther->mad && (pOther == this || pOther->nature)) return false;
        return !isAlly(*pOther);
    }
    /// An enemy whom its creatures and towers seek out: the law of peaceful monsters leaves some alone.
    bool isHostileTo(const Kingdom& pOther) const;

    // Members. Creatures, cities and buildings join and leave through their own `setKingdom`.
    void addUnit(Actor& pActor);
    void removeUnit(Actor& pActor);
    void addCity(City& pCity);
    void removeCity(City& pCity);
    void addBuilding(Building& pBuilding);
    void removeBuilding(Building& pBuilding);
    void removeKing();
    bool isEmpty() const { return cities.empty() && units.empty(); }

    /// Between the nearest two cities; -1 when either side has none.
    float distanceBetweenKingdom(const Kingdom& pOther) const;
    /// The first of the nearest, other than itself. One without a city counts as nearer than any.
    Kingdom* nearestOf(const std::vector<Kingdom*>& pKingdoms) const;
    int countZones() const;

    // Attacks and rebellions.
    void tryNewAttackEvent();
    /// While it has a target kingdom: keeps, renews or drops its target city.
    void checkTarget();
    void clearTarget();
    /// True when a city revolted.
    bool newKingdomEvent();
    void newCityBuiltEvent(City& pNewCity);

    /// Once the saved cities and creatures have joined it: finds its capital, king, colours and relations.
    void load();
    /// The same, where `pColourUses` counts the civilisations that hold each colour set, and is kept so.
    void load(std::vector<int>& pColourUses);

    /// Unique among the world's kingdoms, the fallen ones included.
    const size_t index;
    bool alive = true;
    const Race* race = nullptr;
    const KingdomColor* kingdomColor = nullptr;
    Handle<Actor> king;
    Handle<City> capital;

    // Each member leaves its list before it is destroyed.
    std::vector<City*> cities;
    /// In these two, the last member takes the place of one that leaves. Don't reorder them: members know their place.
    std::vector<Actor*> units;
    std::vector<Building*> buildings;

    /// Changed through `KingdomManager::setDiplomacyState`.
    std::vector<Kingdom*> allies;
    std::vector<Kingdom*> enemies;
    /// The same, between civilisations only.
    std::vector<Kingdom*> civs_allies;
    std::vector<Kingdom*> civs_enemies;

    int power = 0;
    float timerEvent = 100;
    Kingdom* target_kingdom = nullptr;
    Handle<City> target_city;
    float timeWithoutCity = 0;

private:
    friend class KingdomManager;

    /// Chooses by `pColourUses`, as `load` does, and counts its own choice in it.
    void createColors(int pColorID, std::vector<int>& pColourUses);
    void update(float pElapsed);
    void kingdomTick();
    void findCapital();
    void findKing();
    void findCityTarget();
    void checkRelationships();
    void checkKingdomDead();
    void makeSurvivorsToNomads();
    /// One direction of a relation, in place of whatever it was.
    void setDiplomacyState(Kingdom& pTarget, DiplomacyState pState);
    void clear();
    void save();

    /// Whether `enemies` names it.
    bool isListedEnemy(const Kingdom& pOther) const;
    static void setListed(std::vector<bool>& pByIndex, const Kingdom& pOther, bool pListed);

    /// `allies` again, for the question that every fighter asks in every step.
    std::vector<bool> alliedByIndex;
    /// `enemies` again, so that a change of sides searches only the list that names the other.
    std::vector<bool> enemyByIndex;
};
