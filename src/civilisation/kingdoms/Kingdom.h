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

class Kingdom : public Tracked, public KingdomData {
public:
    bool isCiv() const { return !hidden; }
    /// In a fight, whoever is no ally is an enemy, at war or not.
    bool isEnemy(const Kingdom* pOther) const;

    // Members. Creatures, cities and buildings join and leave through their own `setKingdom`.
    void addUnit(Actor& pActor);
    void removeUnit(Actor& pActor);
    void addCity(City& pCity);
    void removeCity(City& pCity);
    void removeKing();

    /// Between the nearest two cities; -1 when either side has none.
    float distanceBetweenKingdom(const Kingdom& pOther) const;

    // Attacks and rebellions.
    void tryNewAttackEvent();
    void clearTarget();
    /// True when a city revolted.
    bool newKingdomEvent();
    void newCityBuiltEvent(City& pNewCity);

    bool alive = true;
    const Race* race = nullptr;
    const KingdomColor* kingdomColor = nullptr;
    Handle<Actor> king;
    Handle<City> capital;

    // Each member leaves its list before it is destroyed.
    std::vector<City*> cities;
    std::vector<Actor*> units;
    std::vector<Building*> buildings;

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
};
