// Sinks the land along the four sides of a new map, so that the world ends in open sea.
#pragma once

namespace MapEdges {

void AddEdge();

} // namespace MapEdges
