// A whole world as "map.json" holds it. Saving fills one from the live world; loading reads one and rebuilds the world
// from it. The keys and their order are the file's format.
#pragma once

#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/BuildingData.h"
#include "civilisation/cities/CityData.h"
#include "civilisation/kingdoms/DiplomacyRelation.h"
#include "civilisation/kingdoms/KingdomData.h"
#include "creatures/ActorData.h"
#include "world/Config.h"
#include "world/MapStats.h"
#include "world/tiles/WorldTile.h"

#include <string>
#include <vector>

constexpr ConwayType lastValue(ConwayType) {
    return ConwayType::None;
}

/// A tile as the very first saves held it, one record each. Later saves hold the tile text instead.
struct SavedTile {
    std::string type;
    int height = 0;
    ConwayType conwayType = ConwayType::None;
    bool fire = false;
    int fire_stage = 0;
    int tile_id = 0;
    int x = 0;
    int y = 0;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("type", type);
        pFields("height", height);
        pFields("conwayType", conwayType);
        pFields("fire", fire);
        pFields("fire_stage", fire_stage);
        pFields("tile_id", tile_id);
        pFields("x", x);
        pFields("y", y);
    }
};

struct SavedMap {
    /// A file without one is of the very first kind.
    int saveVersion = 0;
    /// In map blocks.
    int width = Config::ZONE_AMOUNT_X_DEFAULT;
    int height = Config::ZONE_AMOUNT_Y_DEFAULT;
    MapStats mapStats;
    WorldLaws worldLaws;
    std::string tileString;
    std::vector<SavedTile> tiles;
    std::vector<CityData> cities;
    std::vector<ActorData> actors;
    std::vector<BuildingData> buildings;
    std::vector<KingdomData> kingdoms;
    std::vector<DiplomacyRelation> relations;

    /// From the live world. It also brings the records that the world shares with a save up to date: the population,
    /// the cities' zones and stock lists, the kingdoms' allies and enemies.
    void create();

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("saveVersion", saveVersion);
        pFields("width", width);
        pFields("height", height);
        pFields("mapStats", mapStats);
        pFields("worldLaws", worldLaws);
        pFields("tileString", tileString);
        pFields("tiles", tiles);
        pFields("cities", cities);
        pFields("actors", actors);
        pFields("buildings", buildings);
        pFields("kingdoms", kingdoms);
        pFields("relations", relations);
    }

private:
    void addCities();
    void addTiles();
    void addActors();
};

/// One entry of the tile text: the type's id, ":", then "fire" and "conv0" or "conv1" as they apply.
void appendTileEntry(std::string& pText, const WorldTile& pTile);
