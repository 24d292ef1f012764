// The terrain as it is seen close up. It is painted into square chunks, each of which is painted again only when one
// of the tiles that it was painted from has changed type since, and it comes into view.
#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"
#include "render/terrain/TerrainPainter.h"

class SpriteBatch;
class WorldTile;
struct Camera;
struct TileType;

class WorldTilemap {
public:
    /// Starts afresh, at the map's size.
    void prepare();
    void updateTile(const WorldTile& pTile);
    void draw(SpriteBatch& pBatch);
    /// The tile graphics on show and the banks that hang from land into the water or pit below it.
    int countTiles() const;

private:
    struct Chunk {
        Texture texture;
        bool stale = true;
        /// Nothing but deep ocean, for which the backdrop stands.
        bool blank = true;
        /// The tiles that it was painted from, with their types then. A tile that is reported changed may already
        /// have been painted as it is now: a new world is painted before its tiles are first redrawn.
        RectInt tilesPainted;
        std::vector<const TileType*> typesPainted;

        bool showsOtherThan(const WorldTile& pTile) const;
    };

    void drawChunks(const Camera& pCamera);

    TerrainPainter painter;
    Vec2i chunkCount{};
    std::vector<Chunk> chunks;
    /// By tile id.
    std::vector<const TileType*> lastDrawnTypes;
};
