// The template of anything that stands on the map: trees, deposits, crops, ruins, the buildings of cities and the
// lairs of monsters.
#pragma once

#include "assets/BaseStats.h"
#include "assets/civilisation/ConstructionCost.h"
#include "assets/civilisation/Race.h"

#include <string>
#include <vector>

class BuildingMapIcon;
struct GodPower;
struct ProjectileAsset;
struct TileType;

/// What a building yields when it is worked.
enum class ResourceType { None, Tree, Stone, Ore, Gold, Fruits, Wheat };

/// What a building is to a city.
enum class BuildingType { None, Bonfire, Well, Statue, Docks, Mine, Barracks, Temple, House, Hall, Fruits, Crops };
inline constexpr int BUILDING_TYPE_COUNT = static_cast<int>(BuildingType::Crops) + 1;

/// How far a footprint reaches from the building's main tile.
struct BuildingFundament {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int width() const { return left + right + 1; }
    int height() const { return bottom + top + 1; }
    bool operator==(const BuildingFundament&) const = default;
};

struct BuildingAsset {
    /// Saves hold names, so a name never changes.
    std::string name;
    /// The position in `BuildingLibrary::list`.
    int index = 0;
    std::string type;
    /// `type`, for comparing.
    BuildingType kind = BuildingType::None;
    RaceID race = RaceID::Default;
    /// The hidden kingdom that the building joins, if any.
    std::string kingdom;
    BaseStats baseStats{.health = 100, .size = 2};

    // Where it may stand.
    BuildingFundament fundament;
    /// When not empty, the only tile types that may lie under it.
    std::vector<std::string> canBePlacedOnlyOn;
    std::vector<const TileType*> allowedTiles;
    bool canBePlacedOnWater = false;
    bool canBePlacedOnRocks = false;
    bool destroyOnWater = false;
    bool affectedByLava = false;
    /// A city puts it on buildable tiles only.
    bool onlyBuildTiles = false;
    /// Needs ground that can grow plants.
    bool fauna = false;
    /// Needs the tiles around its footprint free of other buildings.
    bool checkForTopBuilding = false;
    /// May be placed over any building.
    bool ignoreBuildings = false;
    /// Cities build over it.
    bool ignoredByCities = false;
    /// A city building gives way to one of a higher priority.
    int priority = 0;
    std::string transformTilesTo;
    const TileType* transformTilesToType = nullptr;

    // In a city.
    bool cityBuilding = false;
    /// To build it, or to upgrade to it.
    ConstructionCost cost;
    int housing = 0;
    bool storage = false;
    bool docks = false;
    bool buildRoadTo = false;
    bool canBeUpgraded = false;
    int upgradeLevel = 0;
    std::string upgradeTo;
    /// Nothing unless it `canBeUpgraded`.
    const BuildingAsset* upgradeTemplate = nullptr;

    // In nature.
    ResourceType resourceType = ResourceType::None;
    int resourceAmount = 0;
    /// The chance that an attempt to grow it succeeds.
    float treeRandomChance = 0.5f;

    // Harm and ruin.
    bool burnable = false;
    bool affectedByAcid = false;
    bool canBeDamagedByTornado = false;
    bool ignoreDemolish = false;
    /// Can be brought to life as a walking house.
    bool canBeLiving = true;
    bool isRuin = false;
    std::string ruins = "ruins_small";
    /// Nothing when it leaves no ruins.
    const BuildingAsset* ruinsTemplate = nullptr;
    bool spawnRats = false;

    // What it does.
    bool iceTower = false;
    bool beehive = false;
    bool spawnUnits = false;
    std::string spawnUnits_asset = "-";
    bool tower = false;
    std::string tower_projectile;
    const ProjectileAsset* towerProjectile = nullptr;
    /// The height at which its shots start.
    float tower_projectile_offset = 0;
    bool spawnPixel = false;
    std::string spawnPixelType;
    const GodPower* spawnPixelPower = nullptr;
    float spawnPixelInterval = 0.3f;
    float spawnPixelStartZ = 0;

    // How it looks and sounds.
    std::string construction_site_texture = "construction_site_small";
    std::string mapIconId = "default";
    const BuildingMapIcon* mapIcon = nullptr;
    int orderInLayer = 0;
    bool randomFlip = false;
    bool shadow = true;
    /// "-" for the common shadow of the sprite's width.
    std::string shadowID = "-";
    bool smoke = false;
    float smokeInterval = 0.5f;
    std::string sfx = "none";
    std::string destroyedSound;

    /// Whether `canBePlacedOnlyOn` lets it stand on this type.
    bool allowsTile(const TileType& pType) const;
};
