/*
 * Builds the land in two stages: first heights alone, then tile types derived from them. Islands
 * can be found only once the types are set, and peaks are frozen last, so that they follow the
 * changes made to islands. The generator's type list is in force throughout and is exchanged for
 * the gameplay list at the end.
 */
#include "world/generation/Terrain.h"

#include "world/MapBox.h"
#include "world/generation/GeneratorTool.h"
#include "world/generation/MapEdges.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/TileTypeShortcut.h"

namespace {

using GeneratorTool::Direction;

constexpr float SHAPE_REACH = 2;
constexpr float SHAPE_STRENGTH = 0.7f;
constexpr int BASE_NOISE_OFFSETS = 15000;
constexpr int DETAIL_NOISE_OFFSETS = 10000;
constexpr float UNTOUCHED_ISLAND_CHANCE = 0.2f;
constexpr int SNOW_LINE = 220;

struct Relief {
    /// So many raise the land, and half as many lower it.
    int shapes = 20;
    float perlinScale = 1;
    int waterLevel = 0;
};

/// Finer and fainter noise, which roughens the coasts and slopes.
struct Detail {
    float strength;
    float scale;
};
constexpr Detail DETAILS[] = {{.strength = 0.2f, .scale = 4}, {.strength = 0.1f, .scale = 10}};

// The two draws stand in statements of their own, so x always takes the first number and y the
// second.
Vec2 randomOffset(int pRange) {
    const int x = Toolbox::randomInt(0, pRange);
    const int y = Toolbox::randomInt(0, pRange);
    return {x, y};
}

void stampShapes(int pCount, Direction pDirection) {
    for (int i = 0; i < pCount; ++i) GeneratorTool::ApplyRandomShape(SHAPE_REACH, SHAPE_STRENGTH, pDirection);
}

// Heights are clamped at every step, so these steps can't be swapped freely. The edges are sunk
// after the land is raised, and everything that follows except a negative water level or the ring
// effect only lowers it. The ring effect comes last, because a later change would move heights off
// the thresholds again.
void shapeRelief(const Relief& pRelief) {
    stampShapes(pRelief.shapes, Direction::Raise);
    GeneratorTool::ApplyPerlinNoice(randomOffset(BASE_NOISE_OFFSETS), 1, pRelief.perlinScale, Direction::Raise);
    MapEdges::AddEdge();
    for (const Detail& detail : DETAILS) {
        GeneratorTool::ApplyPerlinNoice(randomOffset(DETAIL_NOISE_OFFSETS), detail.strength,
                                        pRelief.perlinScale * detail.scale, Direction::Lower);
    }
    // Half is rounded down, so 5 raising shapes bring 2 lowering ones.
    stampShapes(pRelief.shapes / 2, Direction::Lower);
    GeneratorTool::ApplyWaterLevel(pRelief.waterLevel);
    GeneratorTool::ApplyRingEffect();
}

void shapeHeights(std::string_view pType) {
    if (pType == "islands") {
        shapeRelief({.perlinScale = 5});
    } else if (pType == "archipelago") {
        shapeRelief({.perlinScale = 20});
    } else if (pType == "custom") {
        shapeRelief({.shapes = Config::customRandomShapes,
                     .perlinScale = static_cast<float>(Config::customPerlinScale),
                     .waterLevel = Config::customWaterLevel});
    } else if (pType == "earth") {
        GeneratorTool::applyTemplate("earth");
    }
}

// Until this runs, the tiles still have the types they had before their heights were shaped.
void UdateTileTypes() {
    for (WorldTile& tile : world().tilesList) tile.setTileType(*TileType::GetTypeByDepth(tile.Height()));
}

void reshapeIslands() {
    // The island list must be rebuilt from the new types before the loop reads it.
    world().mapChunkManager->recalculateAll();
    for (const auto& island : world().islandsCalculator->islands) {
        // An island that passes this draw may still be left alone by modifyIsland. If its three
        // outcomes are equally likely, about 47 in 100 ground islands stay unchanged: 0.2 + 0.8 /
        // 3.
        if (Toolbox::randomChance(UNTOUCHED_ISLAND_CHANCE)) continue;
        if (island->type == TileLayerType::Ground) GeneratorTool::modifyIsland(*island);
    }
}

void freezePeaks() {
    for (WorldTile& tile : world().tilesList) {
        // The height must be above the line: 220 stays bare and 221 freezes. Hills that were
        // levelled to forest fail the type test, however high they are.
        if (&tile.Type() == TileTypeShortcut::mountains && tile.Height() > SNOW_LINE) world().freezeTile(tile);
    }
}

} // namespace

void generateTerrain(std::string_view pType) {
    // Heights become the few broad types of a new world; the running world's finer types grow out of them later.
    TileType::SetListTo("generator");
    shapeHeights(pType);
    UdateTileTypes();
    reshapeIslands();
    freezePeaks();
    TileType::SetListTo("gameplay");
}
