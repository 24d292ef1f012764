// The tools with which a new world's heights are shaped. Every change is clamped to the range of a tile's height, so
// the order in which they are applied matters.
#pragma once

#include "platform/core/Math.h"

#include <string_view>

class TileIsland;

namespace GeneratorTool {

enum class Direction { Raise = 1, Lower = -1 };

/// Loads the shapes, and forgets those that earlier worlds have used.
void Init();

/// Raises the land where the map template's green is low, from the lower left corner on.
void applyTemplate(std::string_view pName);

/// Stamps a shape no further from the map's centre than `pDistMax` times its own size. A strength of 1 is the whole
/// range of heights.
void ApplyRandomShape(float pDistMax, float pStrength, Direction pDirection);

/// `pScale` is about the number of hills across the map.
void ApplyPerlinNoice(Vec2 pOffset, float pStrength, float pScale, Direction pDirection);

void ApplyWaterLevel(int pLevel);

/// Snaps heights near a type's threshold to it, which widens beaches and the borders of forests and hills.
void ApplyRingEffect();

/// Makes a desert of the island, levels its hills, or leaves it as it is.
void modifyIsland(const TileIsland& pIsland);

} // namespace GeneratorTool
