/*
 * Resolves tile types by name once, so that later code can compare pointers instead of strings.
 * The table's `list_gameplay` and its name lookup must be complete before `init` runs. One pass
 * over the list collects the growing types and files each ground's road under the ground's index;
 * the named pointers are set after it. Until then those pointers are null, and `roadOn` gives null
 * for every ground.
 */
#include "world/tiles/TileTypeShortcut.h"

#include <array>

namespace TileTypeShortcut {

namespace {

std::array<const TileType*, TileType::COUNT> roadsByGround;

void findNamedTypes() {
    deep_ocean = TileType::get("deep_ocean");
    close_ocean = TileType::get("close_ocean");
    shallow_waters = TileType::get("shallow_waters");
    pit_deep_ocean = TileType::get("pit_deep_ocean");
    pit_close_ocean = TileType::get("pit_close_ocean");
    pit_shallow_waters = TileType::get("pit_shallow_waters");
    border_pit = TileType::get("border_pit");
    border_water = TileType::get("border_water");
    shallow_waters_frozen = TileType::get("shallow_waters_frozen");
    road = TileType::get("road");
    sand = TileType::get("sand");
    sand_frozen = TileType::get("sand_frozen");
    soil = TileType::get("soil");
    soil_frozen = TileType::get("soil_frozen");
    grass = TileType::get("grass");
    grass_flowers = TileType::get("grass_flowers");
    forest_soil = TileType::get("forest_soil");
    forest_soil_frozen = TileType::get("forest_soil_frozen");
    forest = TileType::get("forest");
    forest_flowers = TileType::get("forest_flowers");
    field = TileType::get("field");
    sand_creep = TileType::get("sand_creep");
    soil_creep = TileType::get("soil_creep");
    lava0 = TileType::get("lava0");
    lava1 = TileType::get("lava1");
    lava2 = TileType::get("lava2");
    lava3 = TileType::get("lava3");
    hills = TileType::get("hills");
    hills_frozen = TileType::get("hills_frozen");
    mountains = TileType::get("mountains");
    mountains_frozen = TileType::get("mountains_frozen");
    fuse = TileType::get("fuse");
    tnt = TileType::get("tnt");
    fireworks = TileType::get("fireworks");
    tnt_timed = TileType::get("tnt_timed");
    landmine = TileType::get("landmine");
    grey_goo = TileType::get("grey_goo");
    water_bomb = TileType::get("water_bomb");
}

} // namespace

// Must run only once: a second call would append the same types to the lists again.
void init() {
    for (const TileType* type : TileType::list_gameplay) {
        if (type->autoGrowTrees) autoGrowList.push_back(type);
        if (type->canGrowGreens) canGrowGreensList.push_back(type);
        if (type->grass) grassList.push_back(type);
        // Uses `getGen`, since most types have no road and that is nothing to log: "grass" finds
        // "road_grass", while "tnt" asks for "road_tnt" and stores null.
        roadsByGround[type->index] = TileType::getGen("road_" + type->name);
    }
    findNamedTypes();
}

const TileType* roadOn(const TileType& pGround) {
    return roadsByGround[pGround.index];
}

} // namespace TileTypeShortcut
