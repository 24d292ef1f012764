// Settings and state flags that every system reads where it needs them. Nothing here is saved: the player's options
// are copied in when the game starts.
#pragma once

#include "platform/core/Handle.h"

#include <string>

class Actor;
class City;
class Kingdom;

namespace Config {

// Sizes, in tiles.
constexpr int MAP_BLOCK_SIZE = 64;
constexpr int CHUNK_SIZE = 16;
constexpr int CITY_ZONE_SIZE = 8;
constexpr int CITY_ZONE_TILES = CITY_ZONE_SIZE * CITY_ZONE_SIZE;
constexpr int TILES_IN_REGION = CHUNK_SIZE * CHUNK_SIZE;

// The kind of device. Only tests change these.
inline bool isComputer = true;
inline bool isMobile = false;
inline bool isAndroid = false;
inline bool isIos = false;
inline bool isEditor = false;

// The state of the game.
inline bool gameLoaded = false;
/// A world is being reset, generated or loaded, and the frame loop stands still.
inline bool worldLoading = false;
/// The player's own pause. An open window pauses the world too: ask `MapBox::isPaused`.
inline bool paused = false;
inline float timeScale = 1;
/// Simulation passes in a frame, rounded up.
inline float actorFastMode = 1;
inline bool lockGameControls = false;
inline bool servicesAvailable = false;
/// A blast has hit grey goo since the last nuclear flash.
inline bool greyGooDamaged = false;
inline int currentSlot = 0;
inline std::string currentBrush = "circ_5";

// The first world.
inline bool showStartupWindow = false;
inline bool loadSaveOnStart = false;
inline int loadSaveOnStartSlot = 1;
inline bool loadTestMap = false;
inline float LOAD_TIME_INIT = 0;
inline float LOAD_TIME_CREATE = 0;
inline float LOAD_TIME_GENERATE = 0;

// The next world.
inline std::string customMapSize = "standard";
/// The size of every world that is not a custom one.
inline std::string customMapSizeDefault = "standard";
inline int customZoneX = 0;
inline int customZoneY = 0;
inline int customPerlinScale = 10;
inline int customRandomShapes = 10;
inline int customWaterLevel = 10;

// The present world's size in map blocks, and that of a save which states none.
inline int ZONE_AMOUNT_X = 4;
inline int ZONE_AMOUNT_Y = 4;
constexpr int ZONE_AMOUNT_X_DEFAULT = 3;
constexpr int ZONE_AMOUNT_Y_DEFAULT = 4;
/// Map blocks per side that a save may claim: those of the largest map that the game makes.
constexpr int LARGEST_MAP_BLOCKS = 7;
constexpr int WORLD_SAVE_VERSION = 7;

// What is shown.
inline bool shadowsActive = false;
inline bool tooltipsActive = true;
inline bool showCityInfo = false;
inline bool showCityZones = false;
inline bool showZonesInfo = false;

// Developers' switches.
inline bool authEnabled = false;
inline bool updateActors = true;
inline bool fastCities = false;
/// Creatures get no body parts, and their bodies vanish at once.
inline bool test = false;

// The subjects of the creature, village and kingdom windows.
inline Handle<Actor> selectedUnit;
inline Handle<City> selectedCity;
inline Handle<Kingdom> selectedKingdom;

/// The creature that the player steers. Set it through `setControllableCreature`.
inline Handle<Actor> controllableUnit;

/// Taking control of a creature also ends the pause and any fast-forward.
void setControllableCreature(Handle<Actor> pActor);

/// Whether a creature is steered with on-screen joysticks, and not with keys.
inline bool isJoyControls() {
    return !isComputer && !isEditor;
}

/// Turns a phone's screen upright or on its side.
void setPortrait(bool pValue);

} // namespace Config
