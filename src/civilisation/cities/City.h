// One settlement of a civilised race: its citizens, buildings, land and stock. `MapBox::buildNewCity` founds them.
// The operations are defined by topic, in the files named beside each group.
#pragma once

#include "assets/buildings/BuildingAsset.h"
#include "civilisation/cities/CityData.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <vector>

class Actor;
class Building;
class Kingdom;
class TileZone;
class WorldTile;
struct Race;
enum class UnitProfession;

struct CityStatus {
    int population = 0;
    int populationAdults = 0;
    int homesTotal = 0;
    int homesFree = 0;
    int homesOccupied = 0;
    int warriorSlots = 0;
    int warriorCurrent = 0;
};

/// The work that the city's land offers, as last counted.
struct CityTasks {
    int trees = 0;
    int stone = 0;
    int ore = 0;
    int metal = 0;
    int gold = 0;
    int mine = 0;
    int bushes = 0;
    int farmFields = 0;
    int canBeFarms = 0;
    int wheats = 0;
    int ruins = 0;
    int roads = 0;
    int fire = 0;
};

class City : public Tracked {
public:
    // The core (City.cpp).
    void update(float pElapsed);
    void updateAge();
    /// A settler has just founded it.
    void newCityEvent();
    void setKingdom(Kingdom* pKingdom);
    /// Its bonfire's tile, or failing that some other of its own; nothing without land.
    WorldTile* getTile() const { return _cityTile; }

    // Citizens (CityCitizens.cpp).
    void addNewUnit(Actor& pActor, bool pSetKingdom = true, bool pSetJob = true);
    void removeCitizen(Actor& pActor, bool pKilled);
    int countProfession(UnitProfession pProfession) const;
    int getPopulationUnits() const { return countOf(units); }
    int getPopulationTotal() const { return getPopulationUnits() + data.popPonts; }
    void loadLeader();

    // The stock (CityStorage.cpp).
    void updateMaxStorage();
    void takeAndEatFood(int pAmount);
    Building* getStorageNear(const WorldTile& pTile) const;
    bool haveEnoughResourcesFor(const ConstructionCost& pCost) const;
    void spendResourcesFor(const ConstructionCost& pCost);

    // Work (CityJobs.cpp).
    void findNewJob(Actor& pActor);
    bool needMoreAttackers(Actor& pActor);

    // Buildings and roads (CityBuildings.cpp, CityRoads.cpp).
    void addBuilding(Building& pBuilding);
    void destroyBuilding(Building& pBuilding);
    /// These two look at the first building of the type only.
    bool haveBuildingType(BuildingType pType, bool pOnlyFinished = true) const;
    Building* getBuildingType(BuildingType pType, bool pOnlyFinished = true, bool pRandom = false) const;
    Building* getBuildingToBuild();
    WorldTile* getRoadTileToBuild(Actor& pBuilder);

    // Land (CityTerritory.cpp).
    void addZone(TileZone& pZone);
    void removeZone(TileZone& pZone);

    // Loyalty and conquest (CityLoyalty.cpp).
    int getRelationRating();
    void checkConquestBy(Kingdom* pKingdom);
    /// Breaks away, and declares war on its old kingdom.
    void useInspire();

    CityData data;
    bool alive = true;
    const Race* race = nullptr;
    Kingdom* kingdom = nullptr;
    Handle<Actor> leader;

    // Each member leaves its list before it is destroyed.
    std::vector<Actor*> units;
    std::vector<Building*> buildings;
    std::vector<TileZone*> zones;

    CityStatus status;
    CityTasks tasks;
    Vec3 cityCenter{};
    /// Where its settlers and its warriors go.
    TileZone* settleTarget = nullptr;
    TileZone* attackZone = nullptr;
    std::vector<WorldTile*> roadTilesToBuild;

private:
    WorldTile* _cityTile = nullptr;
};
