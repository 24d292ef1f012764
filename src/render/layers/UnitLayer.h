// Creatures as coloured dots, for the zoomed-out map.
#pragma once

#include "render/layers/MapLayer.h"

class UnitLayer : public MapLayer {
public:
    UnitLayer() : MapLayer(MapLayerOrder::Units) {}

    void clear() override;

private:
    void UpdateDirty(float pElapsed) override;

    std::vector<const WorldTile*> prevTiles;
    float timer = 0;
};
