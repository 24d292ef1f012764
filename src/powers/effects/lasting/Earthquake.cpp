/*
 * Plays back a randomly chosen list of tile offsets around the start tile, up to 300 steps every
 * 0.05 seconds, and shakes the screen with each batch. printTick keeps the place between batches,
 * and one random choice at the start decides whether the whole quake raises or lowers.
 */
#include "powers/effects/lasting/Earthquake.h"

#include "assets/TerraformOptions.h"
#include "powers/PrintLibrary.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/Toolbox.h"
#include "world/tiles/TileType.h"
#include "world/tiles/WorldTile.h"

namespace {

constexpr float INTERVAL_SECONDS = 0.05f;
constexpr int STEPS_PER_TICK = 300;
constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_INTERVAL = 0.01f;
constexpr float SHAKE_INTENSITY = 2;

} // namespace

void Earthquake::startQuake(WorldTile& pTile) {
    const auto& quakes = world().printLibrary->listQuakes;
    if (quakeActive || quakes.empty()) return;
    Sfx::play("earthquake");
    quakeActive = true;
    currentPrint = &quakes[Toolbox::randomInt(0, countOf(quakes))];
    printTick = 0;
    originX = pTile.x;
    originY = pTile.y;
    decrease = Toolbox::randomBool();
}

void Earthquake::endQuake() {
    quakeActive = false;
    currentPrint = nullptr;
    // With the timer back at 0, the next quake moves its first tiles on its first update.
    timer = 0;
}

void Earthquake::update(float pElapsed) {
    if (!quakeActive) return;
    if (timer > 0) {
        timer -= pElapsed;
        return;
    }
    timer = INTERVAL_SECONDS;
    shakeTiles();
    world().startShake(SHAKE_SECONDS, SHAKE_INTERVAL, SHAKE_INTENSITY);
}

void Earthquake::shakeTiles() {
    const auto& steps = currentPrint->steps;
    // A print of 1000 steps takes four batches, of 300, 300, 300 and 100. Steps that fall off the
    // map count too.
    for (int walked = 0; walked < STEPS_PER_TICK && printTick < countOf(steps); ++walked, ++printTick) {
        const PrintStep& step = steps[printTick];
        WorldTile* tile = world().GetTile(originX + step.x, originY + step.y);
        if (!tile) continue;
        const TileType* next = decrease ? tile->Type().decreaseTo : tile->Type().increaseTo;
        if (next) world().terraformTile2(*tile, *next, *TerraformPreset::earthquake);
    }
    if (printTick >= countOf(steps)) endQuake();
}
