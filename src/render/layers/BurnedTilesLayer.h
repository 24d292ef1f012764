// Scorched ground, which fades as it heals.
#pragma once

#include "render/layers/ColorArray.h"
#include "render/layers/MapLayer.h"

class BurnedTilesLayer : public MapLayer {
public:
    BurnedTilesLayer();

    /// Shown only while some ground is still healing.
    void update(float pElapsed) override;
    void setTileDirty(WorldTile& pTile) { pixels_to_update.add(pTile); }

private:
    void UpdateDirty(float pElapsed) override;

    ColorArray ramp;
};
