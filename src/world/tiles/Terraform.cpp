// Changing a tile's type while the world runs, and what that does to the things on it.
#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "render/layers/PixelFlashEffects.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/MapChunkManager.h"

namespace {

/// Of the three ways to spare a building, only the first that the preset uses counts.
bool isSpared(const Building& pBuilding, const TerraformOptions& pOptions) {
    // With kingdoms listed, the other two lists are not consulted, and a building without a
    // kingdom is not spared.
    if (!pOptions.ignoreKingdoms.empty()) {
        return pBuilding.kingdom && listContains(pOptions.ignoreKingdoms, pBuilding.kingdom->name);
    }
    // Here the list names the races to destroy, so a building is spared when its race is missing
    // from it.
    if (!pOptions.destroyOnly.empty()) return !listContains(pOptions.destroyOnly, pBuilding.stats->race);
    return listContains(pOptions.ignoreBuildings, pBuilding.stats->name);
}

void applyToBuilding(Building& pBuilding, const TileType& pType, const TerraformOptions& pOptions) {
    const BuildingAsset& stats = *pBuilding.stats;
    // Comes first because ground that the building cannot stand on overrides everything else:
    // neither a spared kingdom nor a preset that leaves buildings alone helps. On liquid or
    // fillable ground removal is requested even if the preset does not ask for it.
    if (!stats.allowsTile(pType)) {
        pBuilding.startDestroyBuilding(pType.liquid || pType.canBeFilled || pOptions.removeBuilding);
    } else if (pOptions.destroyBuildings) {
        if (!isSpared(pBuilding, pOptions)) pBuilding.startDestroyBuilding(pOptions.removeBuilding);
    } else if (pType.liquid && !stats.canBePlacedOnWater) {
        pBuilding.startDestroyBuilding(true);
    }
}

void flashInto(WorldTile& pTile, const TileType* pType) {
    // A type without a successor in the wanted direction has a null link, and the tile then stays
    // as it is.
    if (pType) world().terraformTile2(pTile, *pType, *TerraformPreset::flash);
}

} // namespace

void MapBox::terraformTile2(WorldTile& pTile, const TileType& pNewType, const TerraformOptions& pOptions) {
    const TileType& oldType = pTile.Type();
    // Has to be compared before setTileType, while the tile still has its old type. A change that
    // keeps both layer type and rocks queues nothing, so the regions stand.
    if (oldType.layerType != pNewType.layerType || oldType.rocks != pNewType.rocks) {
        mapChunkManager->setDirty(*pTile.chunk, true, true);
        // The runs along the shared edges may be cut differently now, so the chunks beside need
        // new links, though their own regions are unchanged. Until the queue is worked off,
        // regions and islands still describe the old tile.
        for (MapChunk* neighbour : pTile.chunk->neighbours) mapChunkManager->setDirty(*neighbour, false, true);
    }
    pTile.setTileType(pNewType);
    makeTileChanged();

    if (pOptions.removeTornado) tryRemoveTornadoFromTile(pTile);
    // A burn mark goes even if the preset would keep it, once the new type cannot burn.
    if (pOptions.removeBurned || !pNewType.canBeBurned) pTile.removeBurn();
    if (pOptions.removeBorders) checkCityZone(pTile);
    if (pOptions.flash) flashEffects->flashPixel(pTile, 20);
    // Judged by the new type, which the tile already has at this point.
    if (pTile.building) applyToBuilding(*pTile.building, pNewType, pOptions);
}

void MapBox::increaseTile(WorldTile& pTile) {
    flashInto(pTile, pTile.Type().increaseTo);
}

void MapBox::decreaseTile(WorldTile& pTile) {
    flashInto(pTile, pTile.Type().decreaseTo);
}

void MapBox::freezeTile(WorldTile& pTile) {
    flashInto(pTile, pTile.Type().freezeTo);
}

void MapBox::unfreezeTile(WorldTile& pTile) {
    // Raising a frozen type gives what lies under the ice.
    increaseTile(pTile);
}

void MapBox::growGreens(WorldTile& pTile) {
    flashInto(pTile, pTile.Type().growToType);
}
