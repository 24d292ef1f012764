// What creatures do is data: a job is a list of tasks, and a task a list of steps that one interpreter walks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class BuildingType;

/// What a step does when it begins.
enum class ActorState : uint8_t {
    Move,
    BuildTile,
    BuildRoad,
    Failure,
    Wait,
    ChopTree,
    EatFlowers,
    EatingFlowers,
    EatingFruits,
    EatFruits,
    Eating,
    EatDone,
    EatGrass,
    EatingGrass,
    CollectHerbs,
    MakeField,
    PlantCrops,
    Harvest,
    MineRock,
    UnloadResources,
    BuildCity,
    RemoveRuins,
    RemoveFire,
    Nothing,
    SexyTime,
    MakeBaby,
    RandomSwim,
    GoToDeposit,
    MineDeposit,
    CollectFruits,
    CollectResources,
    StayInHouse,
    ExitHouse,
    CheckHunger,
    CheckReproduction,
    CheckUnitAction,
    ConvertOre,
    GetMinerals,
    StayInMine,
    Hunting,
    MakeItem,
    StayInBuilding,
    ReturnToDocks,
    CheckBoatLimit,
    GetFish,
    Pollinate,
    SettlerSameIsland,
    SettlerCheckBoat,
    CheckSettlerAction,
    CheckForTaxi,
    CheckForTaxiAttacker,
    GoToTaxi,
    EmbarkIntoTaxi
};

/// Where a step then sends the creature.
enum class ActorTarget : uint8_t {
    Null,
    RandomTile,
    RandomGroundTile,
    RandomBuilding,
    RandomTileOnZone,
    RandomTileOnZoneNeigbours,
    RandomTNT,
    RandomBurnableTile,
    RandomTileWithUnits,
    Trees,
    Ruins,
    Fire,
    MeatSource,
    Home,
    Storage,
    RandomTileForCity,
    NewBuilding,
    NewRoad,
    FarmField,
    FarmSoil,
    Leader,
    ActorTarget,
    Enemy,
    FruitBush,
    Mine,
    Gold,
    Stone,
    Ore,
    SameRaceActor,
    RandomHouseBuilding,
    Animals,
    Grass,
    Wheat,
    Flowers,
    BuildingType,
    DockForTrade
};

struct ActorSubTask {
    ActorState state = ActorState::Move;
    ActorTarget target = ActorTarget::Null;
    /// Seconds until the next decision, and at most how many more by chance.
    float wait = -1;
    float wait_random = 0;
    /// The creature shakes during the step, and with `shakeTarget` its partner too.
    bool shake = false;
    bool shakeTarget = false;
    /// Of the tiles that would do, any one; or else the first.
    bool shuffleTiles = true;
    /// What the target `BuildingType` looks for.
    BuildingType buildingType{};
};

struct ActorTask {
    std::string name;
    /// The walk animation plays even while the creature stands.
    bool animation = false;
    std::vector<ActorSubTask> sub_tasks;

    /// Every task. Their addresses hold for the whole run.
    static std::vector<ActorTask> list;

    /// Builds the table, once, and points the jobs at it.
    static void Init();
    /// An absent name is logged and gives nothing.
    static const ActorTask* get(std::string_view pName);
};
