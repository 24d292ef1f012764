// The sizes in which a new world comes.
#pragma once

#include "world/Config.h"

#include <array>
#include <string_view>

struct MapSizePresset {
    std::string_view name;
    /// Map blocks along each side.
    int blocks = 0;
};

/// From the smallest to the largest.
inline constexpr auto MAP_SIZES = std::to_array<MapSizePresset>({
    {"tiny", 2},
    {"small", 3},
    {"standard", 4},
    {"large", 5},
    {"huge", 6},
    {"gigantic", 7},
});

static_assert(MAP_SIZES.back().blocks == Config::LARGEST_MAP_BLOCKS, "a save of the largest map would be refused");

constexpr const MapSizePresset* findMapSize(std::string_view pName) {
    for (const MapSizePresset& size : MAP_SIZES) {
        if (size.name == pName) return &size;
    }
    return nullptr;
}
