// One settlement of a civilised race: its citizens, buildings, land and stock. `MapBox::buildNewCity` founds them.
// The operations are defined by topic, in the files named beside each group.
#pragma once

#include "assets/buildings/BuildingAsset.h"
#include "civilisation/cities/CityData.h"
#include "civilisation/cities/CityJobs.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "world/WorldTimer.h"

#include <array>
#include <vector>

class Actor;
class Building;
class Kingdom;
class MapText;
class TileZone;
class WorldTile;
struct CityBuildOrderElement;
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

/// Last year's gold.
struct CityBudget {
    int gold_in_tax = 0;
    int gold_out_army = 0;
    int gold_out_buildigs = 0;
    int gold_out_homeless = 0;
    int gold_change = 0;
};

/// How a city feels about its kingdom, reason by reason. Below 0 in all, it may revolt.
struct CityLoyalty {
    int _opinion_king = 0;
    int _opinion_leader = 0;
    int _opinion_population = 0;
    int _opinion_zones = 0;
    int _opinion_distance = 0;
    int _opinion_capital = 0;
    int _opinion_loyalty_traits = 0;
    int _opinion_new_city = 0;
    int _opinion_new_kingdom = 0;
    int _opinion_cities = 0;
    int _opinion_superior_enemies = 0;
    int _opinion_total = 0;

    bool operator==(const CityLoyalty&) const = default;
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
    void addProgress(int pPoints);
    /// For the automatic tester: the city grows and builds in a hurry.
    void setFastMode(bool pFast);

    // Citizens (CityCitizens.cpp).
    void addNewUnit(Actor& pActor, bool pSetKingdom = true, bool pSetJob = true);
    void removeCitizen(Actor& pActor, bool pKilled);
    /// Babies count under no profession.
    int countProfession(UnitProfession pProfession) const;
    int countInHouses() const;
    int getPopulationUnits() const { return countOf(units); }
    int getPopulationTotal() const { return getPopulationUnits() + data.popPonts; }
    void loadLeader();

    // The stock (CityStorage.cpp).
    void updateMaxStorage();
    void takeAndEatFood(int pAmount);
    Building* getStorageNear(const WorldTile& pTile) const;
    bool haveEnoughResourcesFor(const ConstructionCost& pCost) const;
    void spendResourcesFor(const ConstructionCost& pCost);

    /// A baby may be born in its first house (CityCitizens.cpp).
    void newUnitTick();

    // Weapons and armour (CityItems.cpp).
    void tryProduceItem(const Actor& pSmith);

    // Work (CityWork.cpp).
    /// Counts what there is to do, and who does it.
    void updateTasks();
    void findNewJob(Actor& pActor);
    /// Makes this defender an attacker if there are too few of them.
    bool needMoreAttackers(Actor& pActor);

    // Buildings (CityBuildings.cpp).
    void addBuilding(Building& pBuilding);
    /// One of its buildings has died. With the last one, the city is destroyed.
    void destroyBuilding(Building& pBuilding);
    /// Files the building under its template's type, or takes it out; an upgrade may change the type.
    void setBuildingDictType(Building& pBuilding, bool pAdd);
    const std::vector<Building*>& buildingsOfType(BuildingType pType) const;
    int countBuildingsType(BuildingType pType) const { return countOf(buildingsOfType(pType)); }
    int countBuildingsID(const BuildingAsset& pTemplate) const;
    /// These two look at one building of the type only: the first, or a random one.
    bool haveBuildingType(BuildingType pType, bool pOnlyFinished = true) const;
    Building* getBuildingType(BuildingType pType, bool pOnlyFinished = true, bool pRandom = false) const;
    Building* getBuildingToBuild();

    // The building programme (CityProgramme.cpp, CityRoads.cpp).
    void buildTick();
    /// Plans roads from the building to the two nearest of the others, unless roads are still waiting to be laid.
    void makeRoadsBuildings(const Building& pBuilding);
    WorldTile* getRoadTileToBuild(Actor& pBuilder);

    // Land (CityTerritory.cpp).
    void addZone(TileZone& pZone);
    void removeZone(TileZone& pZone);
    /// For a long while its settlers go to the new city; that city's own go nowhere.
    void forceSettleTarget(const City& pNewCity);

    // Loyalty and conquest (CityLoyalty.cpp).
    /// Works out `loyalty`, and gives its total.
    int getRelationRating();
    void checkConquestBy(Kingdom* pKingdom);
    /// Breaks away, and declares war on its old kingdom.
    void useInspire();
    void joinAnotherKingdom(Kingdom& pKingdom);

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
    CityJobs jobs;
    CityBudget budget;
    CityLoyalty loyalty;
    Vec3 cityCenter{};
    /// Its name over the map, while names are shown. The label manager sets and clears it.
    MapText* mapText = nullptr;
    /// Where its settlers and its warriors go.
    TileZone* settleTarget = nullptr;
    TileZone* attackZone = nullptr;
    std::vector<WorldTile*> roadTilesToBuild;
    /// Seconds for which a city that has changed hands cannot do so again.
    float timeoutConquer = 0;
    /// The last thing that the build order thought of, for the developers' panel.
    const BuildingAsset* _debug_nextPlannedBuilding = nullptr;

private:
    friend class MapBox;

    void updateTimers(float pElapsed);
    void cityTick();
    void updateCityStatus();
    void recalculateCityTile();

    void findLeader();
    void makeLeader(Actor& pActor);
    Actor* getRandomParent(const Actor* pIgnore);
    Actor* getRandomCitizen(UnitProfession pProfession) const;

    void giveItemTick();
    void produceItem(const Actor& pSmith, ActorEquipmentSlot& pSlot);

    void countTasks();
    void listJobs();
    int countSettlersWanted() const;
    bool checkJob(Actor& pActor, const ActorJob& pJob);

    const BuildingAsset* chooseNextBuilding();
    bool wants(const CityBuildOrderElement& pElement, const BuildingAsset& pTemplate) const;
    Building* tryToBuild(const BuildingAsset& pTemplate);
    WorldTile* getBuildingSite(const BuildingAsset& pTemplate);
    WorldTile* getDockTile(const BuildingAsset& pDocks);
    void upgradeRandomBuilding();
    void produceBoat();
    void makeRoadBetween(WorldTile& pFrom, WorldTile& pTo);

    void updateCityCenter();
    void borderGrowth();
    TileZone* findZoneToClaim();
    void shrinkZones();
    void updateSettlerTarget();
    TileZone* findSettlerTarget();
    void destroyCity();

    void checkAttackZone();
    void removeFromCurrentKingdom();
    void switchedKingdom();

    std::array<std::vector<Building*>, BUILDING_TYPE_COUNT> buildings_dict_type;
    Handle<Building> _underConstructionBuilding;
    WorldTile* _cityTile = nullptr;
    bool cityStatusDirty = true;
    /// Where the round of jobs on offer stands.
    int currentTaskID_unit = 0;

    WorldTimer borderGrowthTimer{2};
    WorldTimer newUnitTimer{6};
    WorldTimer progressTimer{10};
    WorldTimer settlerTargetTimer{15};
    WorldTimer inventoyTimer{3};
    float cityTickInterval = 6;
    float cityTickTimer = 0;
    float boatBuildTimer = 0;
};
