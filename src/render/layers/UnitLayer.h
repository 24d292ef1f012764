// Creatures as coloured dots, for the zoomed-out map.
#pragma once

#include "render/layers/MapLayer.h"

class UnitLayer : public MapLayer {
public:
    UnitLayer() : MapLayer(MapLayerOrder::Units) {}

    void clear() override;

private:
    void UpdateDirty(float pElapsed) override;

    /// By tile id: clearing the dots then reads no tile.
    std::vector<int> dottedTiles;
    float timer = 0;
};
