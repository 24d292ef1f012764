/*
 * Keeps members packed in one list and each member's place in a table by tile id, so that no
 * operation but growing the table has to search or shift anything.
 */
#include "world/tiles/TileDictionary.h"

#include "world/MapBox.h"

bool TileDictionary::add(WorldTile& pTile) {
    if (contains(pTile)) return false;
    if (places.size() < world().tilesList.size()) places.resize(world().tilesList.size());
    places[pTile.data.tile_id] = static_cast<uint32_t>(tiles.size());
    tiles.push_back(&pTile);
    return true;
}

bool TileDictionary::remove(const WorldTile& pTile) {
    if (!contains(pTile)) return false;
    const uint32_t place = places[pTile.data.tile_id];
    // The last member fills the gap: removing B from A, B, C, D leaves A, D, C.
    tiles[place] = tiles.back();
    places[tiles[place]->data.tile_id] = place;
    tiles.pop_back();
    return true;
}

bool TileDictionary::contains(const WorldTile& pTile) const {
    const auto id = static_cast<size_t>(pTile.data.tile_id);
    // Entries may be stale or still zero, so the tile found in that place has to be this very one.
    return id < places.size() && places[id] < tiles.size() && tiles[places[id]] == &pTile;
}

void TileDictionary::clear() {
    tiles.clear();
}

WorldTile& TileDictionary::getRandomTile() const {
    return *tiles[Toolbox::rand.range(0, Count())];
}
