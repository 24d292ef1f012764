// The developers' overlay of the last tile path search: the tiles it closed and opened, and the path it found. The
// picture stays until the next search shown.
#pragma once

#include "render/layers/MapLayer.h"

#include <span>
#include <vector>

class AStarFinder;

class PathFindingVisualiser : public MapLayer {
public:
    PathFindingVisualiser() : MapLayer(MapLayerOrder::Debug) {}

    void update(float pElapsed) override;
    void clear() override;
    void draw(SpriteBatch& pBatch) const override;

    /// Without a search, only the path. Nothing at all while the switch is off.
    void showPath(const AStarFinder* pSearch, std::span<WorldTile* const> pTilePath);

private:
    void paint(WorldTile& pTile, Color32 pColor);

    std::vector<WorldTile*> tiles;
    bool shown = false;
};
