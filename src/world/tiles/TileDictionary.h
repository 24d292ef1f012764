// A set of tiles with constant-time changes, lookups and random picks. It is walked in the order of joining, except
// that the last member takes the place of one that leaves.
#pragma once

#include <cstdint>
#include <vector>

class WorldTile;

class TileDictionary {
public:
    /// False when the tile is a member already.
    bool add(WorldTile& pTile);
    /// False when it was no member.
    bool remove(const WorldTile& pTile);
    bool contains(const WorldTile& pTile) const;
    void clear();

    int Count() const { return static_cast<int>(tiles.size()); }
    bool empty() const { return tiles.empty(); }

    /// The set must not be empty.
    WorldTile& getRandomTile() const;

    /// For walking a set that may grow meanwhile.
    WorldTile& operator[](int pIndex) const { return *tiles[pIndex]; }
    auto begin() const { return tiles.begin(); }
    auto end() const { return tiles.end(); }

private:
    std::vector<WorldTile*> tiles;
    /// By tile id. An entry counts only if `tiles` has that tile in that place, so clearing need not touch it.
    std::vector<uint32_t> places;
};
