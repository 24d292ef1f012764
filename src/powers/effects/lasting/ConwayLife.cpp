/*
 * Runs a game of life whose cells are tiles and carry one of two kinds. UpdateDirty paints pending
 * changes and then, at intervals, runs updateTick, which reads the living cells from
 * tileDictionary, collects survivors and births in newList and swaps the two. pixels_to_update is
 * both the repaint list and the mark of tiles already examined, so it must be empty when a
 * generation starts. Kinds are stored in the tiles and change during the pass, while
 * tileDictionary stays fixed until the swap.
 */
#include "powers/effects/lasting/ConwayLife.h"

#include "assets/TerraformOptions.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/tiles/TileType.h"
#include "world/tiles/WorldTile.h"

#include <utility>

namespace {

constexpr float TICK_SECONDS = 0.05f;
constexpr int TERRAIN_GENERATION = 5;
constexpr int OVERCROWDED = 4;
constexpr int BORN_WITH = 3;
constexpr Color32 COLOR_EATER{255, 51, 255, 255};
constexpr Color32 COLOR_CREATOR{0x3B, 0xCC, 0x55, 0xFF};
constexpr Color32 TRANSPARENT{0, 0, 0, 0};

struct Census {
    int living = 0;
    int eaters = 0;
    int creators = 0;

    void count(ConwayType pType) {
        eaters += pType == ConwayType::Eater;
        creators += pType == ConwayType::Creator;
    }
};

/// A cell that lives on without a kind of its own takes the kind of the majority around it; a tie makes an eater.
void inheritKind(WorldTile& pCell, const Census& pCensus) {
    if (pCell.data.conwayType != ConwayType::None || (pCensus.eaters == 0 && pCensus.creators == 0)) return;
    pCell.data.conwayType = pCensus.eaters < pCensus.creators ? ConwayType::Creator : ConwayType::Eater;
}

Color32 colorOf(ConwayType pType) {
    switch (pType) {
    case ConwayType::Eater: return COLOR_EATER;
    case ConwayType::Creator: return COLOR_CREATOR;
    case ConwayType::None: break;
    }
    return TRANSPARENT;
}

} // namespace

void ConwayLife::update(float pElapsed) {
    if (tileDictionary.empty() && newList.empty() && pixels_to_update.empty()) return;
    MapLayer::update(pElapsed);
}

void ConwayLife::clear() {
    MapLayer::clear();
    tileDictionary.clear();
    newList.clear();
    toRemove.clear();
    nextTickTimer = 0;
    // From 0 the next generation wraps to 5, so the first one after a clear already changes the
    // land.
    decreaseTick = 0;
}

void ConwayLife::add(WorldTile& pTile, ConwayType pType) {
    pTile.data.conwayType = pType;
    tileDictionary.add(pTile);
    pixels_to_update.add(pTile);
}

void ConwayLife::remove(WorldTile& pTile) {
    tileDictionary.remove(pTile);
    pixels_to_update.add(pTile);
    pTile.data.conwayType = ConwayType::None;
}

void ConwayLife::checkKillRange(Vec2i pPos, int pRad) {
    if (tileDictionary.empty()) return;
    toRemove.clear();
    for (WorldTile* cell : tileDictionary) {
        if (Toolbox::DistVec2(cell->pos(), pPos) > static_cast<float>(pRad)) continue;
        cell->data.conwayType = ConwayType::None;
        toRemove.push_back(cell);
    }
    // Removing a cell changes tileDictionary, so the cells are gathered first and taken out once
    // the loop over it has ended.
    for (WorldTile* cell : toRemove) remove(*cell);
}

void ConwayLife::UpdateDirty(float pElapsed) {
    // Painting comes before the pause check, so cells added or removed in a pause still show. It
    // also empties the repaint set; a tile left in it would be passed over by checkCell.
    UpdateVisual();
    if (world().isPaused()) return;
    if (nextTickTimer > 0) {
        nextTickTimer -= pElapsed;
        return;
    }
    nextTickTimer = TICK_SECONDS;
    // Runs the time scale rounded up: 1 gives one generation, 2.5 gives three (i = 0, 1, 2) and
    // 0.5 still gives one.
    for (int i = 0; static_cast<float>(i) < Config::timeScale; ++i) updateTick();
}

void ConwayLife::updateTick() {
    decreaseTick = decreaseTick <= 0 ? TERRAIN_GENERATION : decreaseTick - 1;
    if (tileDictionary.empty() && newList.empty()) return;
    newList.clear();
    for (WorldTile* cell : tileDictionary) {
        checkCell(*cell);
        // A birth needs three living neighbours, so the living cells and the tiles around them are
        // all that can change.
        for (WorldTile* neighbour : cell->neighboursAll) checkCell(*neighbour);
    }
    std::swap(tileDictionary, newList);
    // Must follow the swap: it wipes the kind of tiles that tileDictionary does not hold, and
    // before the swap the newborn cells would lose theirs.
    UpdateVisual();
}

void ConwayLife::checkCell(WorldTile& pCell) {
    // The repaint set doubles as the record of what this generation has looked at.
    if (!pixels_to_update.add(pCell)) return;
    if (tileDictionary.contains(pCell)) {
        checkLivingCell(pCell);
    } else {
        checkDeadCell(pCell);
    }
}

void ConwayLife::checkLivingCell(WorldTile& pCell) {
    Census census;
    census.count(pCell.data.conwayType);
    for (const WorldTile* neighbour : pCell.neighboursAll) {
        if (!tileDictionary.contains(*neighbour)) continue;
        census.count(neighbour->data.conwayType);
        // The fourth living neighbour settles it: the cell is left out of newList and so dies.
        // With two or three it reaches makeAlive below.
        if (++census.living == OVERCROWDED) {
            pCell.data.conwayType = ConwayType::None;
            return;
        }
    }
    if (census.living >= 2) {
        inheritKind(pCell, census);
        makeAlive(pCell);
    } else {
        pCell.data.conwayType = ConwayType::None;
    }
}

void ConwayLife::checkDeadCell(WorldTile& pCell) {
    Census census;
    census.count(pCell.data.conwayType);
    for (const WorldTile* neighbour : pCell.neighboursAll) {
        census.living += tileDictionary.contains(*neighbour);
        // Kinds are written at once, so a neighbour that has died this generation already counts as none.
        census.count(neighbour->data.conwayType);
    }
    if (census.living != BORN_WITH) return;
    // With one eater and two creators around it, the newborn becomes a creator, as 1 < 2.
    inheritKind(pCell, census);
    makeAlive(pCell);
}

void ConwayLife::makeAlive(WorldTile& pCell) {
    if (decreaseTick == TERRAIN_GENERATION) {
        const TileType& type = pCell.Type();
        // The kind must be settled before makeAlive is called, as it chooses the direction here. A
        // tile type with no further step that way stays as it is.
        const TileType* next = pCell.data.conwayType == ConwayType::Eater ? type.decreaseTo : type.increaseTo;
        if (next) world().terraformTile2(pCell, *next, *TerraformPreset::destroy_no_flash);
    }
    newList.add(pCell);
}

void ConwayLife::UpdateVisual() {
    if (pixels_to_update.empty()) return;
    for (WorldTile* tile : pixels_to_update) {
        if (!tileDictionary.contains(*tile)) tile->data.conwayType = ConwayType::None;
        setPixel(*tile, colorOf(tile->data.conwayType));
    }
    pixels_to_update.clear();
}
