// Picking a creature, a village or a kingdom on the map, to look at it in its window.
#pragma once

class City;
class WorldTile;

namespace Selection {

/// The nearest creature that can be inspected, if one is close enough.
void inspectTile(const WorldTile& pTile);
void selectCity(const WorldTile& pTile);
/// The first click shows the kingdom's relations on the map, the second opens its window.
void selectKingdom(const WorldTile& pTile);

void showCityWindow(City& pCity);
void showKingdomWindow();

} // namespace Selection
