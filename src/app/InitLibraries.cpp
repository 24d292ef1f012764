/*
 * Runs the start-up steps for the tables and settings that all worlds share, one after another and
 * at most once per run. Their order matters where a step reads what an earlier one filled, as the
 * resolving of powers does.
 */
#include "app/InitLibraries.h"

#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/NameGenerator.h"
#include "civilisation/buildings/BuildingAnimationLoader.h"
#include "creatures/tasks/ActorTask.h"
#include "devtools/LogHandler.h"
#include "devtools/LogText.h"
#include "persistence/Achievements.h"
#include "persistence/PlayerConfig.h"
#include "powers/Brush.h"
#include "powers/GodActions.h"
#include "powers/PowerLibrary.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "world/DebugConfig.h"
#include "world/generation/GeneratorTool.h"
#include "world/tiles/TileType.h"

void InitLibraries::initLibs() {
    static bool initiated = false;
    if (initiated) return;
    // Set before the work begins, so a call made from within one of the steps below returns at
    // once instead of starting over.
    initiated = true;

    LogHandler::init();
    LogText::log("InitLibraries", "initLibs", "st");
    DebugConfig::init();
    NameGenerator::init();
    PlayerConfig::init();
    LocalizedTextManager::init();
    AssetManager::init();
    KingdomColors::init();
    GodActions::init();
    GeneratorTool::Init();
    TileType::Init();
    ActorTask::Init();
    Brush::init();
    Achievements::init();
    BuildingLibrary::init();
    BuildingAnimationLoader::loadBuildings();
    // Needs the powers table that `AssetManager::init` fills, which resolves units and projectiles
    // itself but leaves powers to this later pass.
    AssetManager::powers.resolveIds();
    LogText::log("InitLibraries", "initLibs", "en");
}
