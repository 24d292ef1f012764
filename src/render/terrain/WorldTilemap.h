// The terrain as it is seen close up. It is painted into square chunks, each of which is painted again only when one
// of its tiles has changed type and it comes into view.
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
    };

    void drawChunks(const Camera& pCamera);

    TerrainPainter painter;
    Vec2i chunkCount{};
    std::vector<Chunk> chunks;
    /// By tile id.
    std::vector<const TileType*> lastDrawnTypes;
};
