// A slow, full check that all that the world keeps twice agrees: tiles, zones, regions, islands, counters and
// memberships. It holds between any two frames, and changes nothing.
#pragma once

#include <string>
#include <vector>

namespace ConsistencyCheck {

/// What is wrong, in words; only the first few, since one fault tends to show a thousand times.
std::vector<std::string> violations();

} // namespace ConsistencyCheck
