// What each kind of drawing does to one tile under the brush.
#pragma once

class WorldTile;
struct TileType;
enum class BrushEffect;

namespace BrushEffects {

/// `pValue` is the direction of a shovel and the strength of heat or cold; `pTileType` is what terrain powers paint.
void apply(BrushEffect pEffect, WorldTile& pTile, int pValue, const TileType* pTileType);

} // namespace BrushEffects
