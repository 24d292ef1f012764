// Short flashes on the tiles that a power, a tool or a falling pixel has touched.
#pragma once

#include "render/layers/ColorArray.h"
#include "render/layers/MapLayer.h"

#include <array>

enum class ColorType : uint8_t { White, Purple, Blue };

class PixelFlashEffects : public MapLayer {
public:
    static constexpr int STEPS = 30;
    static constexpr int FULL_FLASH = -1;

    PixelFlashEffects();

    /// The strength is the step that the flash fades from, one a pass. A weaker flash never shortens a stronger one.
    int queued() const { return pixels_to_update.Count(); }
    void flashPixel(WorldTile& pTile, int pStrength = FULL_FLASH, ColorType pColorType = ColorType::White);

private:
    void UpdateDirty(float pElapsed) override;

    /// By `ColorType`.
    std::array<ColorArray, 3> ramps;
    /// By tile id.
    std::vector<ColorType> colorTypes;
};
