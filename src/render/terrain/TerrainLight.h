// Light and shade that reach across many tiles, where a tile's own four pixels cannot: ridges on rock, and faint
// patches on everything else. Both patterns repeat, too far apart for the eye to notice.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

struct TileType;

/// What to lay over that pixel of the map, counted from its corner.
Color32 terrainLight(const TileType& pType, Vec2i pPixel);

/// Works the patterns out now, which the first call would otherwise do: they take a good part of the first picture of
/// a world, and no world changes them.
void prepareTerrainLight();
