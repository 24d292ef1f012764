// The one routine through which tools, terrain, dropped pixels and some blasts and creatures change the land under a
// brush.
#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "powers/Brush.h"
#include "powers/FallingPixels.h"
#include "powers/GodPower.h"
#include "powers/effects/lasting/CloudController.h"
#include "powers/effects/lasting/WaveController.h"
#include "powers/use/BrushEffects.h"
#include "render/layers/PixelFlashEffects.h"
#include "world/MapBox.h"

#include <utility>

namespace {

constexpr int BRUSH_FLASH = 25;
constexpr float DOT_DROP_SECONDS = 0.5f;
constexpr int SMALL_BRUSH_SIZE = 2;
constexpr float SMALL_BRUSH_DROP_SECONDS = 0.3f;

// Destruction takes precedence: with both flags set, `removeBuilding` only becomes the argument of
// `startDestroyBuilding`. `startRemove` is reached when removal is the one flag set, and with
// neither flag the building stays as it is.
void clearBuilding(Building& pBuilding, const GodPower& pPower) {
    if (pPower.destroyBuilding) {
        pBuilding.startDestroyBuilding(pPower.removeBuilding);
    } else if (pPower.removeBuilding) {
        pBuilding.startRemove(true);
    }
}

void clearTile(WorldTile& pTile, const GodPower& pPower) {
    // A power that drops pixels leaves the building alone here, though its removal of tornadoes
    // and life still applies to the tile.
    if (pTile.building && !pPower.fallingPixel) clearBuilding(*pTile.building, pPower);
    if (pPower.removeTornado) world().tryRemoveTornadoFromTile(pTile);
    if (pPower.removeLife) world().removeLifeFromTile(pTile);
}

// Decides for one tile of the brush, not for the whole press. Size 0 is paced by the world's
// shared timer: a pixel is due once it has run down to 0, and taking it winds the timer up to half
// a second.
bool isPixelDue(const GodPower& pPower, int pBrushSize) {
    float& timer = world().timerSpawnPixels;
    if (pBrushSize == 0) {
        if (timer > 0) return false;
        timer = DOT_DROP_SECONDS;
        return true;
    }
    if (pBrushSize == SMALL_BRUSH_SIZE && Toolbox::randomBool()) {
        if (timer <= 0) return false;
        timer = SMALL_BRUSH_DROP_SECONDS;
        return true;
    }
    // Each tile rolls on its own, so a larger brush drops more pixels for the same
    // `fallingChance`.
    return Toolbox::randomChance(pPower.fallingChance);
}

void dropPixel(WorldTile& pTile, const GodPower& pPower, int pBrushSize) {
    const bool due = isPixelDue(pPower, pBrushSize);
    // However unlikely the pixel, a press always drops one.
    const bool first = std::exchange(world().firstClick, false);
    // By now the first-press flag is spent, whether or not the pixel was due anyway. The first
    // tile of a press uses it up and the rest of the brush depends on `isPixelDue`.
    if (!due && !first) return;
    world().fallingPixels->spawn(pTile, pPower, -1, /*pSoundOn=*/true);
}

} // namespace

void MapBox::drawWithBrush(Vec2i pPos, BrushData& pBrush, int pValue, BrushEffect pEffect, const TileType* pTileType,
                           const GodPower* pPower) {
    makeTileChanged();
    if (const WorldTile* center = GetTile(pPos.x, pPos.y)) {
        waveController->checkTile(*center, pBrush.size);
        cloudController->checkTile(*center, pBrush.size);
    }
    // The brush is a reference, so the caller's own brush keeps the 0. From here on `dropPixel`
    // paces it as a single dot.
    if (pBrush.size == 1) pBrush.size = 0;
    pixelLimit = 0;

    for (const BrushPixelData& offset : pBrush.pos) {
        WorldTile* tile = GetTile(pPos.x + offset.x, pPos.y + offset.y);
        if (!tile) continue;
        if (pPower && pPower->flashPixel) flashEffects->flashPixel(*tile, BRUSH_FLASH);
        // Clearing comes before the effect, so the effect works on a tile whose building and life
        // have already been dealt with.
        if (pPower) clearTile(*tile, *pPower);
        // A drawing with an effect of its own drops nothing: a napalm blast is drawn with the bomb's power.
        if (pEffect != BrushEffect::None) {
            BrushEffects::apply(pEffect, *tile, pValue, pTileType);
        } else if (pPower && pPower->fallingPixel) {
            dropPixel(*tile, *pPower, pBrush.size);
        }
    }
}
