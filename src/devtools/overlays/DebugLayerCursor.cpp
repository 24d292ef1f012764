/*
 * Paints what surrounds the tile under the pointer, starting from nothing at each pass.
 * `UpdateDirty` finds the tile, wipes the last picture and fills in a part for each switch that is
 * on, while `fill` records the tiles so that `clear` can undo them. Those records are plain
 * pointers, so `clear` must run before the tiles are destroyed.
 */
#include "devtools/overlays/DebugLayerCursor.h"

#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/regions/MapChunk.h"
#include "world/regions/TileIsland.h"

namespace {

using enum DebugOption;

constexpr Color32 ISLAND{255, 0, 0, 255};
constexpr Color32 ISLAND_BOUNDS{0, 0, 255, 255};
const Color32 HIGHLIGHT_WHITE = Toolbox::makeColor("#FFFFFF77").toBytes();
constexpr Color32 NEIGHBOUR = Color{1, 0, 1, 0.5f}.toBytes();
constexpr Color32 REGION = Color{0, 0, 1, 0.8f}.toBytes();
constexpr Color32 EDGES = Color{1, 0, 0, 0.5f}.toBytes();
constexpr Color32 EDGES_BLINK = Color{1, 0, 0, 0.8f}.toBytes();
constexpr float BLINK_SECONDS = 0.2f;

// The gate for `update`: a switch missing from here would draw only while another one is on.
constexpr DebugOption SWITCHES[] = {Islands,          ShowIslandBounds, CursorChunk, Region,
                                    RegionNeighbours, ChunkEdges,       Connections};

} // namespace

void DebugLayerCursor::update(float pElapsed) {
    const bool anyOn = std::ranges::any_of(SWITCHES, DebugConfig::isOn);
    if (anyOn) return MapLayer::update(pElapsed);
    // Once the list is empty there is nothing left to wipe, so later updates with all switches off
    // do no work.
    if (!tiles.empty()) clear();
}

void DebugLayerCursor::clear() {
    for (WorldTile* tile : tiles) setPixel(*tile, Toolbox::clear);
    tiles.clear();
    lastChunk = nullptr;
}

void DebugLayerCursor::UpdateDirty(float pElapsed) {
    // Runs before the pointer is looked up, so the blink keeps its rhythm off the map too. The
    // edges are shown for about 0.2 seconds and then hidden for as long.
    if (timerBlink > 0) {
        timerBlink -= pElapsed;
    } else {
        timerBlink = BLINK_SECONDS;
        blink = !blink;
    }
    WorldTile* tile = world().getMouseTilePos();
    // Off the map the last picture stays.
    if (!tile) return;
    // Has to come before `lastChunk` is set, because it resets it to null.
    clear();
    lastChunk = tile->chunk;
    const MapRegion* region = tile->region;

    // Later parts cover earlier ones, so the small shapes, such as edges, come after the large
    // fills.
    if (DebugConfig::isOn(Islands)) drawIsland(*tile);
    if (DebugConfig::isOn(ShowIslandBounds)) drawIslandBounds(*tile);
    if (DebugConfig::isOn(CursorChunk) && lastChunk) fill(lastChunk->tiles, HIGHLIGHT_WHITE);
    if (DebugConfig::isOn(Region) && region) fill(region->tiles, REGION);
    if (DebugConfig::isOn(RegionNeighbours) && region) {
        for (const MapRegion* neighbour : region->neighbours) fill(neighbour->tiles, NEIGHBOUR);
    }
    if (DebugConfig::isOn(ChunkEdges) && lastChunk) {
        for (const auto* edge :
             {&lastChunk->edges_up, &lastChunk->edges_right, &lastChunk->edges_left, &lastChunk->edges_down}) {
            fill(*edge, EDGES);
        }
    }
    if (DebugConfig::isOn(Connections)) drawConnections(*tile);
}

void DebugLayerCursor::fill(std::span<WorldTile* const> pTiles, Color32 pColor) {
    for (WorldTile* tile : pTiles) {
        tiles.push_back(tile);
        setPixel(*tile, pColor);
    }
}

void DebugLayerCursor::drawIsland(const WorldTile& pTile) {
    if (!pTile.region || !pTile.region->island) return;
    for (const MapRegion* region : pTile.region->island->regions) fill(region->tiles, ISLAND);
}

void DebugLayerCursor::drawIslandBounds(const WorldTile& pTile) {
    if (!pTile.region || !pTile.region->island) return;
    for (const MapRegion* region : pTile.region->island->bounds) fill(region->tiles, ISLAND_BOUNDS);
}

void DebugLayerCursor::drawConnections(const WorldTile& pTile) {
    const MapRegion* region = pTile.region;
    // In the hidden half nothing is painted; the wipe at the start of the pass has already taken
    // the edges away.
    if (!region || !blink) return;
    for (const auto* edge : {&region->edges_up, &region->edges_down, &region->edges_left, &region->edges_right}) {
        fill(*edge, EDGES_BLINK);
    }
}
