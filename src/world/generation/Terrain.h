// The land and sea of a new world, before anything grows on them.
#pragma once

#include <string_view>

/// Shapes the empty ocean into "islands", an "archipelago", the "earth" or the player's "custom" world. Any other type
/// leaves it an ocean. Regions and islands are out of date afterwards.
void generateTerrain(std::string_view pType);
