// Keeps the list of zones where a new city could stand: flat farmland, well away from other cities.
#pragma once

#include <vector>

class City;
class TileZone;

class CityPlaceFinder {
public:
    /// The terrain, some city's land or the list of cities has changed.
    void setDirty() { dirty = true; }
    void update();
    void clear();

    /// The free sites, in random order. Each is marked `goodForNewCity`.
    std::vector<TileZone*> zones;

private:
    void calculate();
    void checkCity(const City& pCity);

    bool dirty = false;
    std::vector<TileZone*> wave;
    std::vector<TileZone*> nextWave;
};
