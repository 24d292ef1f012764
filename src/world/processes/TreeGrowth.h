// Where trees, palms, cacti and bushes take root. `MapBox::tryGrowTree` is defined with it.
#pragma once

class TileZone;

/// Trees come up by themselves only in such a zone. Sown ones may stand a little closer.
bool isThinlyWooded(const TileZone& pZone);
