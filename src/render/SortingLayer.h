// The order in which the world is drawn, from back to front.
#pragma once

#include <cstdint>

namespace SortingLayer {

enum : int16_t {
    /// The backdrop and the tile graphics.
    Terrain,
    /// The pixel map and the world-sized overlays on it.
    Map,
    /// What lies flat on the ground: waves, ripples, dropped items.
    Ground,
    Shadows,
    /// Creatures and buildings, sorted by depth.
    Objects,
    Effects,
    /// Clouds, and whatever else hangs high over everything.
    Sky,
    /// Markers and labels.
    MapOverlay,
};

} // namespace SortingLayer
