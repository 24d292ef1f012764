/*
 * Cuts the world's tiles into square zones, links the zones to their tiles and neighbours, and
 * queues those that need repainting. `generate` has to run first: it sizes `map`, which owns the
 * zones, while the tiles, the lists and the neighbour links hold plain pointers into it. A zone's
 * `dirty` flag and its place in `dirtyZones` change together, so no zone is queued twice.
 */
#include "world/tiles/ZoneCalculator.h"

#include "world/ListExtensions.h"
#include "world/MapBox.h"

using Config::CITY_ZONE_SIZE;

void ZoneCalculator::generate() {
    totalZonesX = MapBox::width / CITY_ZONE_SIZE;
    totalZonesY = MapBox::height / CITY_ZONE_SIZE;
    dirtyZones.clear();
    zones.clear();
    map.clear();
    // Sized once, before any address is taken: `fill` links zones that come later in the loop, and
    // a growing vector would move them.
    map.resize(static_cast<size_t>(totalZonesX) * totalZonesY);

    for (TileZone& zone : map) {
        // With 4 zones in a row, id 6 lands at x 2, y 1, and `getZone(2, 1)` finds it at 1 * 4 +
        // 2.
        zone.id = countOf(zones);
        zone.x = zone.id % totalZonesX;
        zone.y = zone.id / totalZonesX;
        zones.push_back(&zone);
        fill(zone);
    }

    zones_shuffled = zones;
    ListExtensions::Shuffle(zones);
    ListExtensions::Shuffle(zones_shuffled);
}

void ZoneCalculator::fill(TileZone& pZone) {
    const Vec2i corner = Vec2i(pZone.x, pZone.y) * CITY_ZONE_SIZE;
    for (int i = 0; i < Config::CITY_ZONE_TILES; ++i) {
        pZone.tiles[i] = &world().GetTileSimple(corner.x + i / CITY_ZONE_SIZE, corner.y + i % CITY_ZONE_SIZE);
        pZone.tiles[i]->zone = &pZone;
    }
    pZone.centerTile = &world().GetTileSimple(corner.x + CITY_ZONE_SIZE / 2, corner.y + CITY_ZONE_SIZE / 2);

    pZone.findNeighbours([this](int pX, int pY) { return getZone(pX, pY); });
    pZone.zone_left = getZone(pZone.x - 1, pZone.y);
    pZone.zone_right = getZone(pZone.x + 1, pZone.y);
    pZone.zone_down = getZone(pZone.x, pZone.y - 1);
    pZone.zone_up = getZone(pZone.x, pZone.y + 1);
}

TileZone* ZoneCalculator::getZone(int pX, int pY) {
    if (pX < 0 || pY < 0 || pX >= totalZonesX || pY >= totalZonesY) return nullptr;
    return &map[pY * totalZonesX + pX];
}

void ZoneCalculator::setDirty(TileZone& pZone, bool pWithNeighbours) {
    if (!pZone.dirty) dirtyZones.push_back(&pZone);
    pZone.dirty = true;
    if (!pWithNeighbours) return;
    for (TileZone* neighbour : pZone.neighboursAll) setDirty(*neighbour);
}

void ZoneCalculator::allDirty(bool pOnlyCities) {
    if (dirtyZones.size() == map.size()) return;
    for (TileZone& zone : map) {
        if (zone.city || !pOnlyCities) setDirty(zone);
    }
}

void ZoneCalculator::forgetDirtyZones() {
    for (TileZone* zone : dirtyZones) zone->dirty = false;
    dirtyZones.clear();
}
