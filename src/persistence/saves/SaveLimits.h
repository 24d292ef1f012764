// What a save can hold and still be one that the game wrote: how much of each thing a world of its size has room for,
// and the values that play can reach. A file beyond the first is damaged. Values beyond the second are brought back
// into range as the file is read, so that no arithmetic on them can overflow.
#pragma once

#include "persistence/saves/SavedMap.h"

#include <cstddef>

namespace SaveLimits {

/// Longer than any text that the game writes: the tile text of the largest map, with the longest entry on each tile.
size_t longestText();

/// False for a record that holds more than any world of its size can: more tile entries than tiles, more city land
/// than the map has, more kingdoms than there are cities and creatures to hold them, more relations than pairs of
/// kingdoms.
bool fitsItsWorld(const SavedMap& pMap);

/// Each value within what play can reach.
void bringIntoPlay(SavedMap& pMap);

} // namespace SaveLimits
