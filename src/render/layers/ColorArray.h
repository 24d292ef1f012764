// A ramp of one colour from transparent to nearly its full strength, for overlays that fade tile by tile.
#pragma once

#include "platform/core/Color.h"

#include <vector>

struct ColorArray {
    /// The first colour is transparent, and the last stays one step short of the colour's own alpha.
    ColorArray(Color pColor, int pAmount) {
        for (int step = 0; step < pAmount; ++step) {
            const float strength = static_cast<float>(step) / static_cast<float>(pAmount);
            colors.push_back(pColor.withAlpha(strength * pColor.a).toBytes());
        }
    }

    std::vector<Color32> colors;
};
