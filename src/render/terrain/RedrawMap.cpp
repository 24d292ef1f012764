// The road from a changed tile to the screen, and the colour of a tile on the zoomed-out map.
#include "civilisation/buildings/Building.h"
#include "render/decor/Bloom.h"
#include "render/layers/MapLayer.h"
#include "render/terrain/WorldTilemap.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"

namespace {

/// The lowest row of a rock, and the row of water or pit just below the land, are darker: the map's cliffs and shores.
Color32 terrainColor(const WorldTile& pTile) {
    const TileType& type = pTile.Type();
    if (type.rocks && pTile.tile_down) {
        const TileType& below = pTile.tile_down->Type();
        if (!below.rocks) return TileType::edge_color_mountain;
        if (below.z < type.z) return TileType::edge_color_hills;
    }
    if (pTile.tile_up && pTile.tile_up->Type().ground) {
        if (type.layerType == TileLayerType::Water) return TileType::edge_color_water;
        if (type.canBeFilled) return TileType::edge_color_no_water;
    }
    return type.color;
}

Color32 mapColor(const WorldTile& pTile) {
    const Color32 icon = pTile.building ? pTile.building->getColor(pTile) : Toolbox::clear;
    return icon != Toolbox::clear ? icon : terrainColor(pTile);
}

} // namespace

void MapBox::RedrawMap() {
    if (!DebugConfig::isOn(DebugOption::SystemRedrawMap)) return;

    dirtyTilesLast = countOf(tilesDirty);
    for (WorldTile* tile : tilesDirty) {
        checkBehaviours(*tile);
        tile->dirty = false;
        tilemap->updateTile(*tile);
        worldLayer->setPixel(*tile, mapColor(*tile));
        bloom->updateTile(*tile);
    }
    tilesDirty.clear();
}
