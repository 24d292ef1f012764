// The tile types that code names, looked up once by `TileType::Init`.
#pragma once

#include "world/tiles/TileType.h"

#include <vector>

namespace TileTypeShortcut {

inline const TileType* deep_ocean = nullptr;
inline const TileType* close_ocean = nullptr;
inline const TileType* shallow_waters = nullptr;
inline const TileType* pit_deep_ocean = nullptr;
inline const TileType* pit_close_ocean = nullptr;
inline const TileType* pit_shallow_waters = nullptr;
inline const TileType* border_pit = nullptr;
inline const TileType* border_water = nullptr;
inline const TileType* shallow_waters_frozen = nullptr;
inline const TileType* road = nullptr;
inline const TileType* sand = nullptr;
inline const TileType* sand_frozen = nullptr;
inline const TileType* soil = nullptr;
inline const TileType* soil_frozen = nullptr;
inline const TileType* grass = nullptr;
inline const TileType* grass_flowers = nullptr;
inline const TileType* forest_soil = nullptr;
inline const TileType* forest_soil_frozen = nullptr;
inline const TileType* forest = nullptr;
inline const TileType* forest_flowers = nullptr;
inline const TileType* field = nullptr;
inline const TileType* sand_creep = nullptr;
inline const TileType* soil_creep = nullptr;
inline const TileType* lava0 = nullptr;
inline const TileType* lava1 = nullptr;
inline const TileType* lava2 = nullptr;
inline const TileType* lava3 = nullptr;
inline const TileType* hills = nullptr;
inline const TileType* hills_frozen = nullptr;
inline const TileType* mountains = nullptr;
inline const TileType* mountains_frozen = nullptr;
inline const TileType* fuse = nullptr;
inline const TileType* tnt = nullptr;
inline const TileType* fireworks = nullptr;
inline const TileType* tnt_timed = nullptr;
inline const TileType* landmine = nullptr;
inline const TileType* grey_goo = nullptr;
inline const TileType* water_bomb = nullptr;

// The types with `autoGrowTrees`, `canGrowGreens` and `grass`, in table order.
inline std::vector<const TileType*> autoGrowList;
inline std::vector<const TileType*> canGrowGreensList;
inline std::vector<const TileType*> grassList;

void init();

/// The road that wears back to this ground; nothing where the ground has no road of its own.
const TileType* roadOn(const TileType& pGround);

} // namespace TileTypeShortcut
