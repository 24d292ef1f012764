/*
 * Keeps the close-up terrain as a grid of chunk textures and repaints one only when it is both out
 * of date and in view. prepare must run first, with the world's tiles in place: it sizes the grid
 * and the list by tile id, which updateTile indexes without a check. updateTile only marks chunks
 * stale, and the painting waits for drawChunks, which draw queues in the terrain layer. Each
 * painted chunk remembers the tile types it came from, and that record decides whether a later
 * report matters.
 */
#include "render/terrain/WorldTilemap.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "render/camera/VisibleCells.h"
#include "world/MapBox.h"

namespace {

constexpr int CHUNK_TILES = 32;
/// A tile's look spills over its neighbours, so the chunks reach this far past the map as well.
constexpr int REACH = TerrainPainter::REACH;

} // namespace

void WorldTilemap::prepare() {
    painter.loadGraphics();
    chunkCount = (Vec2i(MapBox::width, MapBox::height) + 2 * REACH + CHUNK_TILES - 1) / CHUNK_TILES;
    chunks.clear();
    chunks.resize(static_cast<size_t>(chunkCount.x) * chunkCount.y);
    lastDrawnTypes.assign(world().tilesList.size(), nullptr);
}

void WorldTilemap::updateTile(const WorldTile& pTile) {
    lastDrawnTypes[pTile.data.tile_id] = &pTile.Type();
    // The grid starts REACH tiles before the map, so the look of a tile at x spans x to x + 2 *
    // REACH in grid terms. At x = 40 the lowest column is 40 / 32 = 1.
    const Vec2i low = pTile.pos() / CHUNK_TILES;
    const Vec2i high = (pTile.pos() + 2 * REACH) / CHUNK_TILES;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            Chunk& chunk = chunks[y * chunkCount.x + x];
            if (!chunk.stale && chunk.showsOtherThan(pTile)) chunk.stale = true;
        }
    }
}

bool WorldTilemap::Chunk::showsOtherThan(const WorldTile& pTile) const {
    if (!tilesPainted.contains(pTile.pos())) return true;
    const Vec2i place = pTile.pos() - tilesPainted.position();
    return typesPainted[place.y * tilesPainted.width + place.x] != &pTile.Type();
}

int WorldTilemap::countTiles() const {
    int count = 0;
    for (const WorldTile& tile : world().tilesList) {
        const auto id = static_cast<size_t>(tile.data.tile_id);
        if (id >= lastDrawnTypes.size() || !lastDrawnTypes[id]) continue;
        ++count;
        const TileType& type = tile.Type();
        if (!type.ground || type.canBeFilled) continue;
        const TileType* below = tile.tile_down ? &tile.tile_down->Type() : nullptr;
        // Land counts twice, for its bank, where the tile below is absent, fillable or liquid.
        if (!below || below->canBeFilled || below->liquid) ++count;
    }
    return count;
}

void WorldTilemap::draw(SpriteBatch& pBatch) {
    pBatch.addCustom(SortingLayer::Terrain, 0, [this](const Camera& pCamera) { drawChunks(pCamera); });
}

void WorldTilemap::drawChunks(const Camera& pCamera) {
    Renderer::setBlendMode(BlendMode::Opaque);
    const RectInt seen = visibleCells(pCamera, CHUNK_TILES, chunkCount, Vec2(-REACH));
    for (int y = seen.y; y < seen.top(); ++y) {
        for (int x = seen.x; x < seen.right(); ++x) {
            Chunk& chunk = chunks[y * chunkCount.x + x];
            const Vec2i corner = Vec2i(x, y) * CHUNK_TILES - REACH;
            if (chunk.stale) {
                chunk.blank = !painter.paint(chunk.texture.image, {corner.x, corner.y, CHUNK_TILES, CHUNK_TILES});
                // Copied out, because the painter's shapes describe only the last chunk it traced.
                chunk.tilesPainted = painter.shapesPainted().tilesRead();
                chunk.typesPainted = painter.shapesPainted().typesRead();
                chunk.texture.apply();
                chunk.stale = false;
            }
            if (chunk.blank) continue;
            const Vec2 position = corner;
            Renderer::draw(chunk.texture,
                           pCamera.worldToScreen(Rect{position.x, position.y, CHUNK_TILES, CHUNK_TILES}));
        }
    }
}
