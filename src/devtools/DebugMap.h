// The building test map: a grass world with one finished building of every template, in rows, for looking them over.
// The game makes it at start in place of the first world when `Config::loadTestMap` is set.
#pragma once

class MapBox;

namespace DebugMap {

/// On a world that has just been made. It stands still afterwards.
void makeDebugMap(MapBox& pWorld);

} // namespace DebugMap
