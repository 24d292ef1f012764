// Game constants that several systems share.
#pragma once

#include "BuildSettings.h"

#include "platform/core/Math.h"

#include <string_view>

namespace Globals {

/// The winter variants of the races' heads are worn.
constexpr bool XMAS = true;
constexpr float DEFAULT_SCALE_UNIT = 0.1f;
constexpr float DEFAULT_SCALE_BUILDING = 0.25f;

constexpr int TIPS_AMOUNT = 16;
constexpr float TORNADO_TIMER = 35;
constexpr int UNITS_IN_SPAWNER_PER_REGION = 4;
constexpr int maxBushesInZone = 3;
constexpr int maxTreesInZone = 3;
constexpr int FIRE_DAMAGE = 5;
constexpr int GREY_GOO_DAMAGE = 50;

constexpr int FOOD_FROM_FISH = 1;
constexpr int FOOD_FROM_BUSH = 1;
constexpr int FOOD_FROM_TILE = 1;
constexpr int FOOD_FROM_FARM = 2;
constexpr int WOOD_FROM_TREE = 3;
constexpr int FOOD_BUSH_REGROW_TIME = 90;
constexpr int ANIMAL_GOOD_FOR_HUNTING_AGE = 3;

constexpr int ZONES_BETWEEN_CITIES = 4;
constexpr int TIMEOUT_CONQUER = 300;
constexpr int ISLAND_TILES_FOR_DOCKS = 2500;
constexpr int BOAT_UNITS_LIMIT = 100;
constexpr int TRANSPORT_WAIT_TRY_LIMIT = 4;

/// The size of the players' community, as a text placeholder shows it.
constexpr std::string_view DISCORD_MEMBERS = "0";

/// Stands for "no position".
inline const Vec3 emptyVector{-100000, -10000, 0};

// For recording trailers.
constexpr bool TRAILER_MODE = BuildSettings::TRAILER_MODE;
inline bool TRAILER_MODE_USE_RESOURCES = true;
inline bool TRAILER_MODE_UPGRADE_BUILDINGS = true;

} // namespace Globals
