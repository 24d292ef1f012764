// Burning tiles. A fire starts almost opaque, and fades as it burns down.
#pragma once

#include "render/layers/ColorArray.h"
#include "render/layers/MapLayer.h"

class FireLayer : public MapLayer {
public:
    FireLayer();

    /// Shown only while something burns.
    void update(float pElapsed) override;
    void setTileDirty(WorldTile& pTile) { pixels_to_update.add(pTile); }

private:
    void UpdateDirty(float pElapsed) override;

    ColorArray ramp;
};
