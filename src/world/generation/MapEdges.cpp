/*
 * Walks the four sides of the map block by block and subtracts a mask's opacity from the heights
 * there. A corner block belongs to two sides, so it is lowered by both masks.
 */
#include "world/generation/MapEdges.h"

#include "platform/graphics/Image.h"
#include "platform/storage/Resources.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

/// Lowers one map block by the mask's opacity.
void fill(Vec2i pBlock, std::string_view pMask) {
    const Image* mask = Resources::image(pMask);
    // Without its mask a block keeps its heights.
    if (!mask) return;
    // Block 2 begins at tile 2 * MAP_BLOCK_SIZE; the mask's own size decides how far the lowering
    // reaches from there.
    const Vec2i corner = pBlock * Config::MAP_BLOCK_SIZE;
    for (int y = 0; y < mask->height; ++y) {
        for (int x = 0; x < mask->width; ++x) {
            WorldTile* tile = world().GetTile(corner.x + x, corner.y + y);
            if (tile) tile->setHeight(tile->Height() - mask->at(x, y).a);
        }
    }
}

} // namespace

void MapEdges::AddEdge() {
    const Vec2i blocks(Config::ZONE_AMOUNT_X, Config::ZONE_AMOUNT_Y);
    for (int y = 0; y < blocks.y; ++y) {
        fill({0, y}, "edges/edge100xLeft");
        fill({blocks.x - 1, y}, "edges/edge100xRight");
    }
    for (int x = 0; x < blocks.x; ++x) {
        fill({x, 0}, "edges/edge100xDown");
        fill({x, blocks.y - 1}, "edges/edge100xUp");
    }
}
