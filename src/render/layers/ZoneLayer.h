// The land of the cities: in their kingdoms' colours or, with the "relations" power in hand, by what each kingdom
// thinks of the chosen one. It repaints the zones that `ZoneCalculator` has queued, which wait while it is hidden.
#pragma once

#include "render/layers/MapLayer.h"

class City;
class Kingdom;
class TileZone;

enum class ZoneDisplayMode { Borders, Relations };

class ZoneLayer : public MapLayer {
public:
    ZoneLayer() : MapLayer(MapLayerOrder::Zones) {}

    void update(float pElapsed) override;
    void clear() override;

private:
    void UpdateDirty(float pElapsed) override;
    void followSelection();
    void colorZone(const TileZone& pZone, Color32 pColor);
    void colorCityZone(const TileZone& pZone, const City& pCity);
    bool hasOutlineTowards(const TileZone* pNeighbour, const City& pCity, bool pOwnsSharedLine) const;

    ZoneDisplayMode mode = ZoneDisplayMode::Borders;
    /// Whose relations are shown.
    const Kingdom* chosenKingdom = nullptr;
};
