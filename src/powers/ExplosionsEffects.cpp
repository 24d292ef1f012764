#include "powers/ExplosionsEffects.h"

#include "assets/TerraformOptions.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/objects/BaseSimObject.h"
#include "world/tiles/TileTypeShortcut.h"

#include <algorithm>

namespace {

constexpr int GLARE_STEPS = 60;
constexpr float GLARE_STEP_SECONDS = 0.01f;
constexpr float GLARE_FLICKER_ABOVE = 0.5f;
constexpr float FUSE_SECONDS = 0.09f;
constexpr float TIMED_BOMB_SECONDS = 5;
/// A fuse that has burnt down.
constexpr float FUSE_SPENT = -100;
/// A wave this large sounds like more than a pop.
constexpr int MEDIUM_WAVE_TILES = 20;
/// Each ring of a wave counts as this far from the next.
constexpr float WAVE_RING_DISTANCE = 10;

constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_INTERVAL = 0.01f;
constexpr float SHAKE_INTENSITY = 2;

bool isListed(const std::vector<WorldTile*>& pTiles, const WorldTile& pTile) {
    return std::find(pTiles.begin(), pTiles.end(), &pTile) != pTiles.end();
}

void blastFrom(WorldTile& pTile, int pRange) {
    world().damageWorld(pTile, pRange, *TerraformPreset::bomb);
    Sfx::play("explosion medium", static_cast<float>(pTile.x), static_cast<float>(pTile.y));
}

} // namespace

ExplosionsEffects::ExplosionsEffects() : MapLayer(MapLayerOrder::Explosions), colorValues(Color::WHITE, GLARE_STEPS) {}

void ExplosionsEffects::explodeBomb(WorldTile& pBomb, bool pForce) {
    if (bombDict.contains(pBomb)) return;
    const TileType& type = pBomb.Type();
    if (type.explodableDelayed && !pForce) return activateDelayedBomb(pBomb);

    world().startShake(SHAKE_SECONDS, SHAKE_INTERVAL, SHAKE_INTENSITY, true, true);
    world().checkKillRange(pBomb.pos(), type.explodeRange, AttackType::Other);

    // Breadth first; every bomb that the wave meets starts it again at its own full range.
    nextWave.clear();
    nextWave.push_back(&pBomb);
    for (size_t head = 0; head < nextWave.size(); ++head) {
        WorldTile& tile = *nextWave[head];
        bombDict.add(tile);
        if (tile.Type().explodable && !tile.Type().explodableDelayed) {
            tile.explosionWave = tile.explosionPower = tile.Type().explodeRange;
        }
        if (tile.explosionWave < 1) continue;
        for (WorldTile* next : tile.neighbours) {
            if (next->explosionWave > 0 && bombDict.contains(*next)) continue;
            bombDict.add(*next);
            next->explosionWave = tile.explosionWave - 1;
            // The range of the bomb that sent the wave, so that each ring lies one step further from its centre.
            next->explosionPower = tile.explosionPower;
            nextWave.push_back(next);
        }
    }

    world().pixelLimit = 0;
    Sfx::play(bombDict.Count() < MEDIUM_WAVE_TILES ? SoundId("explosion small") : SoundId("explosion medium"));
    // By index: a tile's blast can set off what adds to the set.
    for (int i = 0; i < bombDict.Count(); ++i) {
        WorldTile& tile = bombDict[i];
        const auto power = static_cast<float>(tile.explosionPower);
        world().explodeTile(tile, (power - static_cast<float>(tile.explosionWave)) * WAVE_RING_DISTANCE,
                            power * WAVE_RING_DISTANCE, pBomb, *TerraformPreset::bomb);
    }
}

void ExplosionsEffects::activateDelayedBomb(WorldTile& pBomb) {
    if (isListed(delayedBombs, pBomb)) return;
    delayedBombs.push_back(&pBomb);
    pBomb.delayedTimerBomb = FUSE_SECONDS;
}

void ExplosionsEffects::addTimedTnt(WorldTile& pTile) {
    if (isListed(timedBombs, pTile)) return;
    pTile.delayedTimerBomb = TIMED_BOMB_SECONDS;
    timedBombs.push_back(&pTile);
}

void ExplosionsEffects::setDirty(WorldTile& pTile, float pDist, float pRadius) {
    const int stage = static_cast<int>((1 - pDist / pRadius) * GLARE_STEPS);
    if (stage == 0 || stage < pTile.explosionFxStage) return;
    pixels_to_update.add(pTile);
    pTile.explosionFxStage = stage;
}

void ExplosionsEffects::update(float pElapsed) {
    // The glare of a layer that is switched off is still worked out, since fuses burn here as well.
    UpdateDirty(pElapsed);
    if (!timedBombs.empty() && !world().isPaused()) countDownTimedBombs(pElapsed);
}

void ExplosionsEffects::UpdateDirty(float) {
    burnFuses();
    forgetWave();
    fadeGlare();
}

/// Only the fuses lit before this pass burn in it: a blast lights its own tile's fuse again for the next hop.
void ExplosionsEffects::burnFuses() {
    size_t lit = delayedBombs.size();
    for (size_t i = 0; i < lit;) {
        WorldTile& bomb = *delayedBombs[i];
        bomb.delayedTimerBomb -= world().elapsed;
        if (bomb.delayedTimerBomb > 0) {
            ++i;
            continue;
        }
        bomb.delayedTimerBomb = FUSE_SPENT;
        delayedBombs.erase(delayedBombs.begin() + static_cast<std::ptrdiff_t>(i));
        --lit;
        // Whatever the bomb, a fuse blasts as far as timed TNT does.
        blastFrom(bomb, TileTypeShortcut::tnt_timed->explodeRange);
    }
}

void ExplosionsEffects::countDownTimedBombs(float pElapsed) {
    size_t counting = timedBombs.size();
    for (size_t i = 0; i < counting;) {
        WorldTile& bomb = *timedBombs[i];
        if (bomb.delayedTimerBomb > 0) {
            bomb.delayedTimerBomb -= pElapsed;
            ++i;
            continue;
        }
        timedBombs.erase(timedBombs.begin() + static_cast<std::ptrdiff_t>(i));
        --counting;
        // Painted over meanwhile: it is no bomb any more.
        if (bomb.Type().explodableTimed) blastFrom(bomb, bomb.Type().explodeRange);
    }
}

void ExplosionsEffects::forgetWave() {
    if (bombDict.empty()) return;
    for (WorldTile* tile : bombDict) tile->explosionWave = tile->explosionPower = 0;
    bombDict.clear();
}

void ExplosionsEffects::fadeGlare() {
    if (timer > 0) {
        timer -= world().elapsed;
        return;
    }
    timer = GLARE_STEP_SECONDS;
    if (pixels_to_update.empty()) return;
    tilesToRemove.clear();
    for (WorldTile* tile : pixels_to_update) {
        if (tile->explosionFxStage < 1) continue;
        const bool flicker = Toolbox::cosmeticRandom.value() > GLARE_FLICKER_ABOVE;
        setPixel(*tile, flicker ? Toolbox::clear : colorValues.colors[tile->explosionFxStage - 1]);
        if (--tile->explosionFxStage == 0) tilesToRemove.push_back(tile);
    }
    for (WorldTile* tile : tilesToRemove) pixels_to_update.remove(*tile);
}

std::vector<DebugLine> ExplosionsEffects::debug() const {
    return {
        {"explosion layer:", fmt::to_string(pixels_to_update.Count())},
        {"bombDict:", fmt::to_string(bombDict.Count())},
        {"nextWave:", fmt::to_string(nextWave.size())},
        {"delayedBombs:", fmt::to_string(delayedBombs.size())},
        {"timedBombs:", fmt::to_string(timedBombs.size())},
    };
}

void ExplosionsEffects::clear() {
    forgetWave();
    nextWave.clear();
    delayedBombs.clear();
    timedBombs.clear();
    tilesToRemove.clear();
    MapLayer::clear();
}
