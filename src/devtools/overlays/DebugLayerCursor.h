// The developers' overlay of what lies under the pointer: its island and that island's bounds, its chunk and the
// chunk's edges, its region with the region's neighbours, and the region's own edges, blinking.
#pragma once

#include "render/layers/MapLayer.h"

#include <span>
#include <vector>

class MapChunk;

class DebugLayerCursor : public MapLayer {
public:
    DebugLayerCursor() : MapLayer(MapLayerOrder::Debug) {}

    /// Off, it costs nothing.
    void update(float pElapsed) override;
    void clear() override;

private:
    void UpdateDirty(float pElapsed) override;
    void fill(std::span<WorldTile* const> pTiles, Color32 pColor);
    void drawIsland(const WorldTile& pTile);
    void drawIslandBounds(const WorldTile& pTile);
    void drawConnections(const WorldTile& pTile);

    /// Every tile painted since the last `clear`.
    std::vector<WorldTile*> tiles;
    bool blink = true;
    float timerBlink = 0.2f;
    /// Under the pointer at the last pass.
    MapChunk* lastChunk = nullptr;
};
