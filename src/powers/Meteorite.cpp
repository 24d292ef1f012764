/*
 * Drops a rock from an offset beside and above its target, then blasts the tile. MapBox owns the
 * rocks: spawnMeteorite creates one and aims it with spawnOn, which must come before the first
 * update because the strike uses the tile set there. Each update moves the rock's offset towards
 * zero, and its return value tells MapBox when to discard it.
 */
#include "powers/Meteorite.h"

#include "assets/TerraformOptions.h"
#include "persistence/GameStats.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/storage/Resources.h"
#include "powers/effects/StackEffects.h"
#include "render/SortingLayer.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"

#include <limits>

namespace {

constexpr int BLAST_RADIUS = 20;
/// Degrees a second.
constexpr float SPIN_SPEED = 50;
/// Tiles a second.
constexpr float FALLING_SPEED = 200;
constexpr float SHADOW_FADE_IN = 0.2f;
constexpr float SMOKE_SECONDS = 0.01f;
constexpr float SMOKE_OFFSET = 1;
constexpr float SMOKE_SCALE = 0.5f;
/// Where the rock starts, above and to the side of its tile.
constexpr Vec2 START_OFFSET{-40, 120};
constexpr float TILE_NUDGE = 0.01f;
constexpr float ROCK_SCALE = 0.5f;
constexpr float BURST_DEPTH = -2;
constexpr Vec2 BURST_OFFSET{0.8f, 0.9f};
constexpr float BURST_SCALE = 0.5f;

} // namespace

Meteorite::Meteorite() {
    mainSprite.sprite = Resources::sprite("effects/meteorite/rock");
    shadowSprite.sprite = Resources::sprite("effects/meteorite/shadow");
    mainSprite.sortingLayer = SortingLayer::Sky;
    shadowSprite.sortingLayer = SortingLayer::Shadows;
    mainSprite.scale = shadowSprite.scale = Vec2(ROCK_SCALE);
}

void Meteorite::spawnOn(WorldTile& pTile, const GodPower* pPower) {
    power = pPower;
    tile = &pTile;
    radius = BLAST_RADIUS;
    currentTile = &pTile;
    currentPosition = {static_cast<float>(pTile.x) + TILE_NUDGE, static_cast<float>(pTile.y) + TILE_NUDGE,
                       static_cast<float>(pTile.y)};
    mainSprite.position = {START_OFFSET, 0};
    shadowSprite.position = {START_OFFSET.x, 0, 0};
    setAlpha(0);
    Sfx::play("meteorite fall");
}

// Fades the shadow alone; the rock is fully visible from the start. The offset (-40, 120) is about
// 126.5 tiles long, a fall of some 0.63 seconds at 200 a second, so at 0.2 a second the shadow
// ends near alpha 0.13.
void Meteorite::setAlpha(float pValue) {
    alpha = std::max(pValue, 0.0f);
    shadowSprite.color.a = alpha;
}

bool Meteorite::update(float pElapsed) {
    setAlpha(alpha + SHADOW_FADE_IN * pElapsed);
    mainSprite.rotation += SPIN_SPEED * pElapsed;
    shadowSprite.rotation += SPIN_SPEED * pElapsed;
    // At most one puff a frame. At 60 frames a second one frame uses up the 0.01 seconds and the
    // next one smokes, so a puff comes every second frame.
    if (timerSmoke > 0) {
        timerSmoke -= pElapsed;
    } else {
        const Vec3 rock = currentPosition + Vec3(Vec2(mainSprite.position), 0);
        world().stackEffects->get("fireSmoke").spawnAt(rock, SMOKE_OFFSET, SMOKE_SCALE);
        timerSmoke = SMOKE_SECONDS;
    }
    if (!SmoothMovement(pElapsed)) return false;
    explode();
    return true;
}

/// The rock strikes in the frame after it has arrived.
bool Meteorite::SmoothMovement(float pElapsed) {
    // The smallest positive float, so in effect the offset must be zero. That is reached because
    // the last step sets zero outright.
    constexpr float ARRIVED = std::numeric_limits<float>::denorm_min();
    const Vec2 at(mainSprite.position);
    const float left = glm::dot(at, at);
    if (left <= ARRIVED) return true;
    const float stride = FALLING_SPEED * pElapsed;
    // A stride that would reach or pass the target ends exactly on it, so the rock can't
    // overshoot. Otherwise it moves straight towards zero: with a stride of 10, (-40, 120) becomes
    // about (-36.8, 110.5). The division is sound because a zero distance has already returned.
    const Vec2 next = left <= stride * stride ? Vec2(0) : at - at / std::sqrt(left) * stride;
    mainSprite.position = {next, 0};
    // The shadow follows x alone, so it slides along the ground and meets the rock at the target.
    shadowSprite.position = {next.x, shadowSprite.position.y, 0};
    return false;
}

void Meteorite::explode() {
    ++GameStats::data.meteoritesLaunched;
    world().damageWorld(*tile, radius, *TerraformPreset::bomb);
    world().spawnFlash(*tile, radius);
    const float offset = Toolbox::randomFloat(BURST_OFFSET.x, BURST_OFFSET.y);
    const Vec3 burst{static_cast<float>(tile->x), static_cast<float>(tile->y) + BURST_DEPTH, 0};
    world().stackEffects->get("explosionSmall").spawnAt(burst, offset, BURST_SCALE);
    Sfx::play("explosion meteorite");
}

void Meteorite::draw(SpriteBatch& pBatch) const {
    // Draws copies, since the stored positions are offsets and must stay so for the next step of
    // the fall.
    SpriteRenderer rock = mainSprite;
    rock.position = currentPosition + Vec3(Vec2(mainSprite.position), 0);
    SpriteRenderer shade = shadowSprite;
    shade.position = currentPosition + Vec3(Vec2(shadowSprite.position), 0);
    if (shade.sprite) pBatch.add(shade);
    if (rock.sprite) pBatch.add(rock);
}

void MapBox::spawnMeteorite(WorldTile& pTile, const GodPower* pPower) {
    meteorites.emplace_back(std::make_unique<Meteorite>())->spawnOn(pTile, pPower);
}

void MapBox::updateMeteorites() {
    // By index: a strike may call down another.
    for (size_t i = 0; i < meteorites.size(); ++i) {
        // A struck rock leaves a null in its slot, so the indices hold during the loop; the nulls
        // are erased afterwards. Rocks added meanwhile are reached in this same pass.
        if (meteorites[i]->update(elapsed)) meteorites[i].reset();
    }
    std::erase(meteorites, nullptr);
}
