#include "app/InitLibraries.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/NameGenerator.h"
#include "world/DebugConfig.h"

void InitLibraries::initLibs() {
    static bool initiated = false;
    if (initiated) return;
    initiated = true;

    DebugConfig::init();
    // TODO(CityBuildOrder::init): fill the build order
    NameGenerator::init();
    // TODO(PlayerConfig::init): load the player's options
    // TODO(LocalizedTextManager::init): load the texts
    AssetManager::init();
    KingdomColors::init();
    // TODO(ActorAnimationLoader::init): load the creatures' animations
    // TODO(CityTaskList::init): fill the cities' task list
    // TODO(GodActions::init): fill the god actions
    // TODO(GeneratorTool::Init): load the map shapes
    // TODO(TileType::Init): fill the tile types
    // TODO(ActorTask::Init): fill the task table
    // TODO(Brush::init): load the brushes
    // TODO(Achievements::init): fill the achievements
    // TODO(BuildingLibrary::init): fill the building templates
}
