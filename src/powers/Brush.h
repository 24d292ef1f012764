// Brushes: the tiles around a centre on which a power acts. They are made once, shared, and keep their addresses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Image;

/// An offset from the centre.
struct BrushPixelData {
    int x = 0;
    int y = 0;

    bool operator==(const BrushPixelData&) const = default;
};

struct BrushData {
    /// The radius. Drawing with a brush of size 1 sets this to 0 for good.
    int size = 0;
    /// Shuffled once, when the brush is made.
    std::vector<BrushPixelData> pos;
    /// Powers that draw lines fill the gap between two positions of the pointer.
    bool continuous = false;
};

namespace Brush {

/// Makes the standard brushes, once.
void init();

/// "circ_5", "sqr_1", "diamond_2". An absent id is logged and gives the dot.
BrushData& get(std::string_view pID);

/// The id is the prefix and the size. A circle ("circ_") of a new size is made on demand.
BrushData& get(int pSize, std::string_view pPrefix = "circ_");

/// The id of any brush made so far.
const std::string& getRandom();

/// The white pixels of a picture, turned by half a turn about its centre.
BrushData fromMask(const Image& pMask);

} // namespace Brush
