// A square of 8 x 8 tiles: the unit of city land, with ready answers about what lies and stands in it.
#pragma once

#include "platform/core/Handle.h"
#include "world/Config.h"
#include "world/GridCell.h"

#include <array>
#include <vector>

class Building;
class City;
class WorldTile;
struct TileType;

class TileZone : public GridCell<TileZone> {
public:
    TileZone();

    /// The zone's tiles of one type. Callers may reorder them.
    std::vector<WorldTile*>& tilesOfType(const TileType& pType);
    const std::vector<WorldTile*>& tilesOfType(const TileType& pType) const;
    bool haveTiles(const TileType& pType) const { return !tilesOfType(pType).empty(); }
    int countCanBeFarms() const { return tilesForFarms; }

    bool canPlaceCityHere() const { return !city && tilesWithGround >= Config::CITY_ZONE_TILES; }
    /// Free of lava.
    bool goodForExpansion() const;
    bool haveBuildingOf(const City& pCity) const;
    void setCity(Handle<City> pCity);

    /// Files the building by what it is now.
    void addBuilding(Building& pBuilding);
    void removeBuilding(const Building& pBuilding);

    /// Keeps the lists and counters in step with a tile whose type changes.
    void retypeTile(WorldTile& pTile, const TileType* pOld, const TileType& pNew);

    int id = 0;
    /// Column by column.
    std::array<WorldTile*, Config::CITY_ZONE_TILES> tiles{};
    WorldTile* centerTile = nullptr;
    TileZone* zone_left = nullptr;
    TileZone* zone_right = nullptr;
    TileZone* zone_down = nullptr;
    TileZone* zone_up = nullptr;

    Handle<City> city;
    int tilesOnFire = 0;
    int tilesWithWater = 0;
    int tilesWithGround = 0;

    // What has a tile here, by kind. A building leaves these lists before it is destroyed.
    std::vector<Building*> buildings;
    std::vector<Building*> ruins;
    std::vector<Building*> trees;
    std::vector<Building*> stone;
    std::vector<Building*> ore;
    std::vector<Building*> gold;
    std::vector<Building*> food;
    std::vector<Building*> wheat;

    // Marks of the search for new city sites.
    bool goodForNewCity = false;
    bool cityChecked = false;
    /// Waiting in `ZoneCalculator::dirtyZones` to be repainted.
    bool dirty = false;

private:
    std::vector<Building*>& listFor(const Building& pBuilding);

    /// By the type's index.
    std::vector<std::vector<WorldTile*>> tileTypes;
    int tilesForFarms = 0;
};
