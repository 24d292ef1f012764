/*
 * Shows one path search at a time, with the tiles it visited and the path over them. The picture
 * changes only when `showPath` is called with the switch on; turning the switch off hides it
 * without wiping it.
 */
#include "devtools/overlays/PathFindingVisualiser.h"

#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/paths/AStarFinder.h"

namespace {

constexpr Color32 CLOSED{255, 0, 0, 255};
constexpr Color32 OPENED{0, 255, 0, 255};
constexpr Color32 PATH{0, 0, 255, 255};

} // namespace

void PathFindingVisualiser::update(float) {
    shown = DebugConfig::isOn(DebugOption::LastPath);
}

void PathFindingVisualiser::clear() {
    for (WorldTile* tile : tiles) setPixel(*tile, Toolbox::clear);
    tiles.clear();
}

void PathFindingVisualiser::draw(SpriteBatch& pBatch) const {
    if (shown) MapLayer::draw(pBatch);
}

void PathFindingVisualiser::showPath(const AStarFinder* pSearch, std::span<WorldTile* const> pTilePath) {
    if (!DebugConfig::isOn(DebugOption::LastPath)) return;
    clear();
    // Only the tiles that the search touched can be anything but transparent.
    if (pSearch) {
        // The list also holds tiles that were opened but not closed, hence the test for each. With
        // no search given, only the path is drawn.
        for (WorldTile* tile : pSearch->closedList) paint(*tile, pSearch->isClosed(*tile) ? CLOSED : OPENED);
    }
    // Painted last, or the search's colours would cover the path.
    for (WorldTile* tile : pTilePath) paint(*tile, PATH);
}

void PathFindingVisualiser::paint(WorldTile& pTile, Color32 pColor) {
    tiles.push_back(&pTile);
    setPixel(pTile, pColor);
}
