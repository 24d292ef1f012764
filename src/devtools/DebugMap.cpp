#include "devtools/DebugMap.h"

#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "platform/core/Log.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace DebugMap {
namespace {

/// The buildings stand in rows this far apart, from the cursor's start.
constexpr Vec2i FIRST_CURSOR{10, 10};
constexpr int ROW_END_X = 180;
constexpr int STEP_X = 20;
constexpr int STEP_Y = 10;
/// Enough to finish any building.
constexpr int FINISHING_WORK = 10000;

/// Templates with a "!" are the variants that no one builds on purpose.
bool isShown(const BuildingAsset& pTemplate) {
    return pTemplate.name.find('!') == std::string::npos;
}

Vec2i nextPlace(Vec2i pCursor) {
    if (pCursor.x > ROW_END_X) return {FIRST_CURSOR.x, pCursor.y + STEP_Y};
    return {pCursor.x + STEP_X, pCursor.y};
}

} // namespace

void makeDebugMap(MapBox& pWorld) {
    const TileType& grass = *TileType::get("grass");
    for (WorldTile& tile : pWorld.tilesList) pWorld.terraformTile2(tile, grass, *TerraformPreset::destroy);

    Kingdom* nature = pWorld.kingdoms->getHidden("nature");
    Vec2i cursor = FIRST_CURSOR;
    for (const BuildingAsset* buildingTemplate : BuildingLibrary::list) {
        if (!isShown(*buildingTemplate)) continue;
        Log::info("ADD {}", buildingTemplate->name);
        cursor = nextPlace(cursor);
        WorldTile* tile = pWorld.GetTile(cursor.x, cursor.y);
        // A map too small for them all holds what fits.
        if (!tile) continue;
        Building* building = pWorld.addBuilding(*buildingTemplate, *tile);
        if (!building) continue;
        building->setKingdom(nature);
        building->updateBuild(FINISHING_WORK);
    }
    Config::paused = true;
}

} // namespace DebugMap
