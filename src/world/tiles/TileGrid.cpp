// The grid of tiles and its size.
#include "platform/system/Memory.h"
#include "world/MapBox.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/ZoneCalculator.h"

void MapBox::setMapSize(int pWidth, int pHeight) {
    // First, so that the old world's objects are gone before the grid that they stand on.
    clearWorld();

    Config::ZONE_AMOUNT_X = pWidth;
    Config::ZONE_AMOUNT_Y = pHeight;
    const Vec2i size = Vec2i(pWidth, pHeight) * Config::MAP_BLOCK_SIZE;
    if (size != Vec2i(width, height)) {
        width = size.x;
        height = size.y;
        createTiles();
        resetTiles();
    }
    preparePicture();
}

void MapBox::resetTiles() {
    // Zones and chunks are cheap, and new ones carry nothing over from the last world, not even an order.
    zoneCalculator->generate();
    mapChunkManager->prepare();
    for (WorldTile& tile : tilesList) tile.clear();
    tilesDirty.clear();
    tilesDirty.reserve(tilesList.size());
    for (WorldTile& tile : tilesList) setTileDirty(tile, true);
}

void MapBox::createTiles() {
    // The old grid goes before the new one is made, or both would be in memory at once.
    tilesList = std::vector<WorldTile>();
    const size_t count = static_cast<size_t>(width) * height;
    tilesList.reserve(count);
    Memory::preferLargePages(tilesList.data(), count * sizeof(WorldTile));
    tilesList.resize(count);

    int id = 0;
    for (WorldTile& tile : tilesList) {
        tile.x = id % width;
        tile.y = id / width;
        tile.data.tile_id = id++;
        tile.tile_left = GetTile(tile.x - 1, tile.y);
        tile.tile_right = GetTile(tile.x + 1, tile.y);
        tile.tile_down = GetTile(tile.x, tile.y - 1);
        tile.tile_up = GetTile(tile.x, tile.y + 1);
    }
}

void MapBox::setTileDirty(WorldTile& pTile, bool pCorners) {
    const auto queue = [this](WorldTile* pQueued) {
        if (!pQueued || pQueued->dirty) return;
        pQueued->dirty = true;
        tilesDirty.push_back(pQueued);
    };

    queue(&pTile);
    // A tile's cliff edge is drawn into the cell below it. The neighbours are queued even if this tile was already,
    // for it may have been queued only as someone else's neighbour.
    if (pCorners) return;
    queue(pTile.tile_up);
    queue(pTile.tile_down);
}
