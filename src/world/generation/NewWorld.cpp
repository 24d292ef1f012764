// Making a new world, and the first one of a run.
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/WorldLaws.h"
#include "devtools/DebugMap.h"
#include "devtools/TrailerModeSettings.h"
#include "persistence/Achievements.h"
#include "persistence/Analytics.h"
#include "persistence/saves/SaveManager.h"
#include "platform/core/Time.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/Globals.h"
#include "world/MapBox.h"
#include "world/generation/MapSizePresset.h"
#include "world/generation/Nature.h"
#include "world/generation/Terrain.h"
#include "world/generation/WorldNameGenerator.h"
#include "world/regions/MapChunkManager.h"

namespace {

constexpr int FIRST_SEED = 10;
constexpr int LAST_SEED = 999;

int blocksPerSide(std::string_view pSizeName) {
    const MapSizePresset* size = findMapSize(pSizeName);
    return (size ? *size : MAP_SIZES.front()).blocks;
}

void makeFirstWorld() {
    if (Config::loadSaveOnStart) {
        world().generateNewMap("clear");
        SaveManager::loadSlot(Config::loadSaveOnStartSlot);
    } else if (Config::loadTestMap) {
        world().generateNewMap("clear");
        DebugMap::makeDebugMap(world());
    } else {
        world().generateNewMap("islands");
        world().addBuilding(*BuildingLibrary::get("volcano"),
                            world().GetTileSimple(MapBox::width / 2, MapBox::height / 2));
    }
}

/// On the empty ocean that `MapBox::setMapSize` leaves.
void GenerateMap(std::string_view pType) {
    world().worldLaws->init();
    world().mapStats = {.name = WorldNameGenerator::generateName()};
    Toolbox::sharedRandom.seed(Toolbox::randomInt(FIRST_SEED, LAST_SEED + 1));
    generateTerrain(pType);
    scatterNature();
}

} // namespace

void MapBox::startTheGame() {
    Config::gameLoaded = true;
    Config::LOAD_TIME_CREATE = static_cast<float>(Time::realtimeSinceStartup());
    makeFirstWorld();
    if constexpr (Globals::TRAILER_MODE) TrailerModeSettings::startEvent();
    Config::LOAD_TIME_GENERATE = static_cast<float>(Time::realtimeSinceStartup());
    Interface::showGameplay();
}

void MapBox::clickGenerateNewMap(std::string_view pType) {
    Interface::startTransition([type = std::string(pType)] { world().generateNewMap(type); });
}

void MapBox::generateNewMap(std::string_view pType) {
    if (pType == "custom") {
        Achievements::unlock("achievementCustomWorld");
        // The player may well want to go back and try other settings.
        Interface::moveAllWindowsAway();
    } else {
        Config::customMapSize = Config::customMapSizeDefault;
    }
    const bool isFirstWorld = tilesList.empty();
    if (!isFirstWorld) Analytics::LogEvent("clicked", "generate", pType);

    // The size first: it ends the old world before the grid that it stands on is replaced.
    const int blocks = blocksPerSide(Config::customMapSize);
    setMapSize(blocks, blocks);
    GenerateMap(pType);
    finishMakingWorld();
}

void MapBox::finishMakingWorld() {
    // With a button held, the chunks wait like those of any stroke; the land is made already, whatever the player does.
    mapChunkManager->allDirty();
    centerCamera();
    Config::worldLoading = false;
}
