// A world for one test, with the tools to shape it.
#pragma once

#include "platform/core/Random.h"
#include "world/MapBox.h"

class TestWorld {
public:
    /// 128 x 128 tiles of one type, and nothing else.
    explicit TestWorld(std::string_view pTileType = "deep_ocean", int pSeed = 1);
    /// A generated world, as in `TestWorld("islands", "tiny", 7)`.
    TestWorld(std::string_view pType, std::string_view pSize, int pSeed);

    /// Steps the world as the game's frames do.
    void frames(int pCount);

    WorldTile& tile(int pX, int pY) { return world().GetTileSimple(pX, pY); }
    const std::string& typeAt(int pX, int pY) { return tile(pX, pY).Type().name; }

    /// Changes the tiles as the running game does. Regions and islands follow with `settle`.
    void paint(std::string_view pTileType, RectInt pArea);
    void paintRandomStroke();
    void settle();

    WorldTile& randomTile();

private:
    MapBox map;
    /// The test's own chance, apart from the world's.
    Random random;
};
