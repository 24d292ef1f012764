/*
 * Builds the tile types as rows of plain data, with the links between them still written as names.
 * A row starts from the defaults or as a copy of an earlier row, and a small function then sets
 * what differs. Rows are numbered as they are appended, so the order of definitions fixes each
 * type's index, and a row must stand above its copies. The links have no such limit and may name
 * rows further down.
 */
#include "world/tiles/TileTypeTable.h"

#include "world/Toolbox.h"

#include <algorithm>
#include <cassert>

namespace {

Color32 rgb(std::string_view pText) {
    return parseColor(pText).value();
}

/// Raising and lowering both give this type.
void wearsBackTo(TileType& pType, std::string_view pName) {
    pType.increaseToID = pName;
    pType.decreaseToID = pName;
}

// Makes a row the frozen form of `pThawed`. Both links then lead to the thawed ground, where a
// copy of mountains would otherwise still lower to hills, and strength 0 lets even the weakest
// blast break the ice. Growth, creep and walking stay as copied, so callers reset those
// themselves.
void freezeOver(TileType& pType, std::string_view pThawed) {
    wearsBackTo(pType, pThawed);
    pType.freezeToID = "";
    pType.frozen = true;
    pType.canBeBurned = false;
    pType.strength = 0;
}

// Turns a copy of a water into the dry pit of the same depth. The height, the strength and the
// link upwards stay as copied. `ground` stays false, so a zone counts a pit neither as water nor
// as ground. Callers set `decreaseToID` afterwards, because the copied one names the pit itself.
void drain(TileType& pType, std::string_view pWater) {
    pType.layerType = TileLayerType::Ground;
    pType.liquid = false;
    pType.water = false;
    pType.walkMod = 1;
    pType.freezeToID = "";
    pType.canBeBurned = true;
    pType.canBeFilled = true;
    pType.fillToWater = pWater;
    pType.drawPixel = true;
}

// Explosives count as ground in a zone. Their path cost of 10 lies far below the 115 of soil.
void layExplosive(TileType& pType) {
    pType.ground = true;
    pType.cost = 10;
    pType.strength = 0;
    pType.drawPixel = true;
}

class Table {
public:
    // The references that `add` and `clone` return point into this vector, so they hold only until
    // the next row is appended.
    std::vector<TileType> rows;

    void addWaters();
    void addRoads();
    void addSandAndSoil();
    void addForestAndField();
    void addCreepAndLava();
    void addRocks();
    void addExplosivesAndGoo();

private:
    using Fill = void (*)(TileType&);

    // Takes the row by value because `clone` passes an element of `rows`: the copy is made before
    // `emplace_back` can reallocate the vector. The index is the count before the append, so the
    // first row gets 0.
    TileType& add(TileType pType, std::string_view pName) {
        pType.name = pName;
        pType.drawLayer = pName;
        pType.index = countOf(rows);
        return rows.emplace_back(std::move(pType));
    }

    /// Being farmland is never inherited.
    TileType& clone(std::string_view pName, std::string_view pFrom) {
        const auto source =
            std::find_if(rows.begin(), rows.end(), [&](const TileType& pRow) { return pRow.IsType(pFrom); });
        assert(source != rows.end() && "a row is cloned from one above it");
        TileType& type = add(*source, pName);
        // Grass, forest_soil and forest therefore claim it again, while field, the frozen soils
        // and flowered ground stay out of a zone's count of farmable tiles.
        type.canBeFarmField = false;
        return type;
    }

    void define(std::string_view pName, Fill pFill) { pFill(add({}, pName)); }
    // The fill runs on the finished copy, so whatever it does not mention keeps the source's
    // value.
    void define(std::string_view pName, std::string_view pFrom, Fill pFill) { pFill(clone(pName, pFrom)); }

    // The layer name is put back because `add` has replaced it, and with the copied order 9 all
    // roads share one layer. The name must be "road_" followed by the ground's name, as
    // `TileTypeShortcut::init` builds it for the lookup.
    void defineRoad(std::string_view pName, std::string_view pGround) {
        TileType& type = clone(pName, "road");
        type.drawLayer = "road";
        wearsBackTo(type, pGround);
    }
};

// Three depths of water, each with a dry pit. Lowering drains a water to its own pit and then goes
// deeper: shallow_waters, pit_shallow_waters, pit_close_ocean, pit_deep_ocean. Raising goes up one
// depth and comes out dry: deep_ocean, pit_close_ocean, pit_shallow_waters, sand.
void Table::addWaters() {
    define("deep_ocean", [](TileType& t) {
        t.layerType = TileLayerType::Water;
        t.liquid = true;
        t.water = true;
        t.increaseToID = "pit_close_ocean";
        t.decreaseToID = "pit_deep_ocean";
        t.heightMin = 0;
        t.strength = 0;
        t.walkMod = 0.1f;
        t.color = rgb("#3370CC");
        t.z = 0;
    });
    define("close_ocean", "deep_ocean", [](TileType& t) {
        t.increaseToID = "pit_shallow_waters";
        t.decreaseToID = "pit_close_ocean";
        t.heightMin = 30;
        t.drawPixel = true;
        t.color = rgb("#4084E2");
        t.z = 1;
    });
    define("shallow_waters", "close_ocean", [](TileType& t) {
        t.increaseToID = "sand";
        t.decreaseToID = "pit_shallow_waters";
        t.freezeToID = "shallow_waters_frozen";
        t.heightMin = 70;
        t.color = rgb("#55AEF0");
        t.edge_color = rgb("#3F90EA");
        t.z = 2;
    });
    define("pit_deep_ocean", "deep_ocean", [](TileType& t) {
        drain(t, "deep_ocean");
        t.decreaseToID = "";
        t.color = rgb("#898989");
        t.z = 3;
    });
    define("pit_close_ocean", "close_ocean", [](TileType& t) {
        drain(t, "close_ocean");
        t.decreaseToID = "pit_deep_ocean";
        t.color = rgb("#A0A0A0");
        t.z = 4;
    });
    define("pit_shallow_waters", "shallow_waters", [](TileType& t) {
        drain(t, "shallow_waters");
        t.decreaseToID = "pit_close_ocean";
        t.color = rgb("#C1C1C1");
        t.z = 5;
    });
    // No tile has these two: they are the graphics of the rims around pits and waters.
    define("border_pit", [](TileType& t) { t.z = 6; });
    define("border_water", [](TileType& t) { t.z = 7; });
    // Ice is no clone: it sets `water` but not `liquid` and keeps the default ground layer. A zone
    // thus counts it as ground, and `WorldTile::isGoodForBoat`, which looks for the water layer,
    // refuses it.
    define("shallow_waters_frozen", [](TileType& t) {
        freezeOver(t, "shallow_waters");
        t.water = true;
        t.ground = true;
        t.damagedWhenWalked = true;
        t.heightMin = 70;
        t.drawPixel = true;
        t.color = rgb("#A7D6F4");
        t.edge_color = rgb("#99C0D8");
        t.z = 8;
    });
}

void Table::addRoads() {
    define("road", [](TileType& t) {
        wearsBackTo(t, "soil");
        t.ground = true;
        t.road = true;
        t.canBecomeCreep = true;
        t.creepID = "sand_creep";
        t.canBeBurned = true;
        t.canBuildOn = true;
        t.cost = 116;
        t.strength = 0;
        t.walkMod = 1.5f;
        t.drawPixel = true;
        t.tileName = "road";
        t.color = rgb("#C1997C");
        t.z = 9;
    });
    defineRoad("road_forest", "forest");
    // Flowers do not come back: a road on flowered ground wears back to the plain forest or grass.
    defineRoad("road_forest_flowers", "forest");
    defineRoad("road_forest_soil", "forest_soil");
    defineRoad("road_forest_soil_frozen", "forest_soil_frozen");
    defineRoad("road_field", "field");
    defineRoad("road_grass", "grass");
    defineRoad("road_grass_flowers", "grass");
    defineRoad("road_sand", "sand");
    defineRoad("road_sand_frozen", "sand_frozen");
    defineRoad("road_hills", "hills");
    defineRoad("road_hills_frozen", "hills_frozen");
    defineRoad("road_mountains", "mountains");
    defineRoad("road_mountains_frozen", "mountains_frozen");
    defineRoad("road_soil", "soil");
    defineRoad("road_soil_frozen", "soil_frozen");
}

// From sand the raising chain runs through soil, forest_soil and hills to mountains, with
// generator heights 98, 108, 128, 199 and 210. Lowering takes the same way back and goes on from
// sand into the pits.
void Table::addSandAndSoil() {
    define("sand", [](TileType& t) {
        t.increaseToID = "soil";
        t.decreaseToID = "pit_shallow_waters";
        t.freezeToID = "sand_frozen";
        t.ground = true;
        t.sand = true;
        t.canBecomeCreep = true;
        t.creepID = "sand_creep";
        t.canBeBurned = true;
        t.autoGrowTrees = true;
        t.canBuildOn = true;
        t.heightMin = 98;
        t.additional_height = {6, 5};
        t.cost = 116;
        t.walkMod = 0.7f;
        t.drawPixel = true;
        t.color = rgb("#F7E898");
        t.edge_color = rgb("#D8C08C");
        t.z = 10;
    });
    define("sand_frozen", "sand", [](TileType& t) {
        freezeOver(t, "sand");
        t.canBecomeCreep = false;
        t.autoGrowTrees = false;
        t.walkMod = 1;
        t.color = rgb("#AFF5F1");
        t.edge_color = rgb("#8DB7B4");
        t.z = 11;
    });
    define("soil", [](TileType& t) {
        t.increaseToID = "forest_soil";
        t.decreaseToID = "sand";
        t.freezeToID = "soil_frozen";
        t.ground = true;
        t.canBecomeCreep = true;
        t.creepID = "soil_creep";
        t.canGrowGreens = true;
        t.growTo = "grass";
        t.canBeBurned = true;
        t.canBeFarmField = true;
        t.canBuildOn = true;
        t.heightMin = 108;
        t.cost = 115;
        t.drawPixel = true;
        t.color = rgb("#D58E12");
        t.z = 12;
    });
    define("soil_frozen", "soil", [](TileType& t) {
        freezeOver(t, "soil");
        t.canGrowGreens = false;
        t.color = rgb("#BAD5D3");
        t.edge_color = rgb("#F5F7F6");
        t.z = 13;
    });
    define("grass", "soil", [](TileType& t) {
        t.decreaseToID = "soil";
        // Freezing strips the green first: grass turns to soil, and only a second freeze gives
        // soil_frozen. Forest does the same through forest_soil.
        t.freezeToID = "soil";
        t.grass = true;
        t.canGrowGreens = false;
        t.autoGrowTrees = true;
        t.canGrowFlowers = true;
        t.flowersTypeID = "grass_flowers";
        t.canBeFarmField = true;
        t.burnable = true;
        t.fireChance = 0.1f;
        t.strength = 0;
        t.spawnCreatures = {"sheep", "chick", "rabbit", "beetle", "grasshopper", "fly"};
        t.color = rgb("#7EAF46");
        t.z = 14;
    });
    // Lowering takes two steps, first to grass and then to soil, but the freeze link copied from
    // grass leads straight to soil. The order 14 is copied too, so grass and its flowers share one
    // layer.
    define("grass_flowers", "grass", [](TileType& t) {
        t.decreaseToID = "grass";
        t.flowers = true;
        // Keeps `WorldTile::pollinate` from sowing here, as the copied flower link names this row
        // itself.
        t.canGrowFlowers = false;
        t.spawnCreatures = {"butterfly"};
        t.color = rgb("#87BC4B");
        t.drawLayer = "grass";
    });
}

void Table::addForestAndField() {
    define("forest_soil", "soil", [](TileType& t) {
        t.increaseToID = "hills";
        t.decreaseToID = "soil";
        t.freezeToID = "forest_soil_frozen";
        t.growTo = "forest";
        t.autoGrowTrees = true;
        t.canBeFarmField = true;
        t.fireChance = 0.7f;
        t.heightMin = 128;
        t.additional_height = {15, 16, 17, 14, 13, 12, 11, 10};
        t.cost = 120;
        t.color = rgb("#B66F3A");
        t.z = 15;
    });
    define("forest_soil_frozen", "forest_soil", [](TileType& t) {
        freezeOver(t, "forest_soil");
        t.canBecomeCreep = false;
        t.canGrowGreens = false;
        t.color = rgb("#D3E4E3");
        t.edge_color = rgb("#D1D6D4");
        t.z = 16;
    });
    define("forest", "forest_soil", [](TileType& t) {
        t.decreaseToID = "forest_soil";
        t.freezeToID = "forest_soil";
        t.grass = true;
        t.trees = true;
        t.canGrowGreens = false;
        t.growTo = "";
        t.canGrowFlowers = true;
        t.flowersTypeID = "forest_flowers";
        t.canBeFarmField = true;
        t.burnable = true;
        t.fireChance = 0.2f;
        t.strength = 0;
        t.spawnCreatures = {"wolf", "beetle", "grasshopper", "fly"};
        t.color = rgb("#54722D");
        t.z = 17;
    });
    define("forest_flowers", "forest", [](TileType& t) {
        t.decreaseToID = "forest";
        t.flowers = true;
        t.canGrowFlowers = false;
        t.spawnCreatures = {"butterfly"};
        t.drawLayer = "forest";
    });
    // Freezing follows the link copied from soil, so a frozen field thaws to soil and not to a
    // field.
    define("field", "soil", [](TileType& t) {
        t.decreaseToID = "soil";
        t.canGrowGreens = false;
        t.canBuildOn = false;
        t.burnable = true;
        t.fireChance = 0.4f;
        t.strength = 0;
        t.color = rgb("#A8663A");
        t.z = 18;
    });
}

void Table::addCreepAndLava() {
    define("sand_creep", [](TileType& t) {
        wearsBackTo(t, "sand");
        t.freezeToID = "sand_frozen";
        t.ground = true;
        t.life = true;
        t.creep = true;
        t.burnable = true;
        t.damageUnits = true;
        t.damage = 10;
        t.heightMin = 108;
        t.strength = 0;
        t.walkMod = 0.5f;
        t.drawPixel = true;
        t.color = rgb("#F45193");
        t.z = 19;
    });
    define("soil_creep", "sand_creep", [](TileType& t) {
        wearsBackTo(t, "soil");
        t.color = rgb("#EF267A");
        t.z = 20;
    });
    // Lava is liquid without being water. A zone's `tilesWithWater`, which counts `liquid`,
    // includes it, and `WorldTile::setFire` refuses it.
    define("lava0", [](TileType& t) {
        t.layerType = TileLayerType::Lava;
        t.increaseToID = "hills";
        t.decreaseToID = "sand";
        t.liquid = true;
        t.lava = true;
        t.lavaLevel = 0;
        t.damageUnits = true;
        t.damage = 150;
        t.cost = 100;
        t.strength = 0;
        t.walkMod = 0.2f;
        t.drawPixel = true;
        t.color = rgb("#F62D14");
        t.z = 21;
    });
    // The hotter levels copy all else from lava0, so a change to its damage of 150 or to its links
    // reaches all four.
    define("lava1", "lava0", [](TileType& t) {
        t.lavaLevel = 1;
        t.color = rgb("#FF6700");
        t.z = 22;
    });
    define("lava2", "lava0", [](TileType& t) {
        t.lavaLevel = 2;
        t.color = rgb("#FFAC00");
        t.z = 23;
    });
    define("lava3", "lava0", [](TileType& t) {
        t.lavaLevel = 3;
        t.color = rgb("#FFDE00");
        t.z = 24;
    });
}

void Table::addRocks() {
    define("hills", [](TileType& t) {
        t.increaseToID = "mountains";
        t.decreaseToID = "forest_soil";
        t.freezeToID = "hills_frozen";
        t.ground = true;
        t.rocks = true;
        t.canBeBurned = true;
        t.heightMin = 199;
        t.additional_height = {2, -6};
        t.cost = 140;
        t.walkMod = 0.4f;
        t.drawPixel = true;
        t.color = rgb("#525252");
        t.edge_color = rgb("#353736");
        t.z = 25;
    });
    // Any blast breaks the ice, but what it gives back is hills with the default strength 3, which
    // a blast of 2 leaves standing.
    define("hills_frozen", "hills", [](TileType& t) {
        freezeOver(t, "hills");
        t.color = rgb("#E2EDEC");
        t.edge_color = rgb("#D9DDDB");
        t.z = 26;
    });
    define("mountains", "hills", [](TileType& t) {
        // The top of the chain: the link copied from hills would name mountains itself.
        t.increaseToID = "";
        t.decreaseToID = "hills";
        t.freezeToID = "mountains_frozen";
        t.heightMin = 210;
        t.additional_height = {2, 4};
        t.cost = 160;
        t.walkMod = 0.3f;
        t.color = rgb("#454545");
        t.edge_color = rgb("#202120");
        t.z = 27;
    });
    define("mountains_frozen", "mountains", [](TileType& t) {
        freezeOver(t, "mountains");
        t.color = rgb("#FCFDFD");
        t.edge_color = rgb("#E2E8E5");
        t.z = 28;
    });
}

void Table::addExplosivesAndGoo() {
    define("fuse", [](TileType& t) {
        layExplosive(t);
        t.decreaseToID = "sand";
        t.burnable = true;
        t.terraformAfterFire = true;
        t.canBuildOn = true;
        t.color = rgb("#834C4C");
        t.z = 29;
    });
    // The blast leaves the deepest pit whatever ground lay there before, and the rows copied from
    // this one share that.
    define("tnt", [](TileType& t) {
        layExplosive(t);
        t.decreaseToID = "pit_deep_ocean";
        t.burnable = true;
        t.explodable = true;
        t.explodableDelayed = true;
        t.explodeRange = 10;
        t.canBuildOn = true;
        t.color = rgb("#A30000");
        t.z = 30;
    });
    define("fireworks", "fuse", [](TileType& t) {
        t.color = rgb("#B43DCC");
        t.z = 31;
    });
    // Swaps the delay for a timer. `explodableTimed` is what makes `WorldTile::setTileType` hand
    // the tile to the explosion layer.
    define("tnt_timed", "tnt", [](TileType& t) {
        t.explodableDelayed = false;
        t.explodableTimed = true;
        t.explodeRange = 8;
        t.explodeTimer = 5;
        t.color = rgb("#7F0000");
        t.z = 32;
    });
    define("landmine", [](TileType& t) {
        layExplosive(t);
        t.decreaseToID = "soil";
        t.burnable = true;
        t.landmine = true;
        t.explodable = true;
        t.explodeRange = 3;
        t.color = rgb("#656565");
        t.z = 33;
    });
    // Goo does not set `ground`, so a single tile of it takes a zone below the full count that
    // `TileZone::canPlaceCityHere` asks for.
    define("grey_goo", [](TileType& t) {
        t.layerType = TileLayerType::Goo;
        t.decreaseToID = "pit_deep_ocean";
        t.life = true;
        t.greyGoo = true;
        t.burnable = true;
        t.damageUnits = true;
        t.damage = 50;
        t.cost = 10;
        t.strength = 0;
        t.walkMod = 0.1f;
        t.drawPixel = true;
        t.color = rgb("#5D6191");
        t.z = 34;
    });
    // Still `explodable` and delayed, as copied from tnt. Fire sets it off although it is not
    // burnable, because `WorldTile::setFire` looks for explosives first.
    define("water_bomb", "tnt", [](TileType& t) {
        t.burnable = false;
        t.explodableByWater = true;
        t.explodeRange = 9;
        t.canBeFilled = true;
        t.ignoreWaterEdgeRendering = true;
        t.color = rgb("#7A00DE");
        t.z = 35;
    });
}

} // namespace

// The order of the groups matters: forest_soil and field are copied from soil, and any move shifts
// the indexes. The groups give 9, 16, 6, 5, 6, 4 and 7 rows, together 53. That must match
// `TileType::COUNT`, which sizes the zones' tile lists and the road lookup.
std::vector<TileType> makeTileTypeTable() {
    Table table;
    table.addWaters();
    table.addRoads();
    table.addSandAndSoil();
    table.addForestAndField();
    table.addCreepAndLava();
    table.addRocks();
    table.addExplosivesAndGoo();
    // `rows` is a member and not a local variable, so without the move the return would copy the
    // whole vector.
    return std::move(table.rows);
}
