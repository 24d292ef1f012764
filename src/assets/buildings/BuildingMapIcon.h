// A building as the zoomed-out map shows it: one colour for each tile of its footprint.
#pragma once

#include "platform/core/Color.h"

#include <vector>

struct Sprite;

class BuildingMapIcon {
public:
    /// Without a sprite the icon is clear all over.
    explicit BuildingMapIcon(const Sprite* pSprite);

    /// Counted from the lower left corner, and clear outside the icon. A ruin is darker.
    Color32 getColor(int pX, int pY, bool pRuin) const;

private:
    struct BuildingColorPixel {
        Color32 color;
        Color32 color_ruin;
    };

    int width = 0;
    int height = 0;
    std::vector<BuildingColorPixel> pixels;
};
