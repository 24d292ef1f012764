// A building's picture: which look it has, how it springs up and shakes, and its shadow.
#include "assets/buildings/BuildingLibrary.h"
#include "assets/buildings/BuildingMapIcon.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/BuildingAnimationLoader.h"
#include "civilisation/buildings/components/BuildingAnimationUpdated.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "render/terrain/QualityChanger.h"
#include "world/Config.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace {

/// From the corner of the main tile to its middle.
constexpr Vec2 SPRITE_OFFSET{0.5f, 0.5f};
/// A creature level with a building is seen in front of it.
constexpr float DEPTH_OFFSET = 0.15f;
constexpr float GROW_SECONDS = 0.2f;
constexpr float SHAKE_REACH = 0.1f;
// Compared with Config::timeScale. At exactly 10 the tween still plays.
constexpr float FASTEST_TWEENED_SPEED = 10;

} // namespace

// Works on a copy, so the stored scale keeps only the progress of the tween. Dividing by
// defaultScale.y takes the resting height out again: a building whose scale.y is defaultScale.y *
// 0.5 is drawn at tweenBuildings * 0.5.
void Building::draw(SpriteBatch& pBatch) const {
    SpriteRenderer seen = spriteRenderer;
    seen.scale.y *= world().qualityChanger->tweenBuildings / defaultScale.y;
    // Takes the position with the shake in it, so the shadow moves with the building.
    drawShadow(pBatch, seen.position);
    pBatch.add(seen);
}

// The icon is asked for the tile's own place within the building. The last argument is true for a
// dead building, unless its template is a ruin to begin with.
Color32 Building::getColor(const WorldTile& pTile) const {
    return stats->mapIcon->getColor(pTile.buildingX, pTile.buildingY, !data.alive && !stats->isRuin);
}

// The depth follows y, so buildings sort by row: a current position of (10, 20) gives x 10.5, y
// 20.5 and depth 20.65. updateShake measures its offsets from here.
Vec3 Building::restPosition() const {
    const Vec2 place = Vec2(currentPosition) + SPRITE_OFFSET;
    return {place, place.y + DEPTH_OFFSET};
}

// Sets position and scale in full first, so a building that gets no tween below already stands at
// its proper height. For a finished building the frame in data is kept if the graphic has it.
void Building::showFirstSprite(bool pLoaded) {
    spriteRenderer.position = restPosition();
    spriteRenderer.scale = defaultScale;
    spriteRenderer.sortingLayer = SortingLayer::Objects;
    if (data.underConstruction) {
        setSpriteUnderConstruction();
    } else {
        showFinished(data.frameID);
    }
    // While a world loads, nothing springs up or shakes.
    if (Config::worldLoading) return;
    // A saved building stands as it was left; only a new one, or a building site, springs up.
    if (!pLoaded || data.underConstruction) setScaleTween(0);
    startShake();
}

void Building::setSpriteUnderConstruction() {
    const BuildingAnimationData& site = BuildingAnimationLoader::getAnim(stats->construction_site_texture);
    // The frame of a building site is not written to data.frameID, which stays free for the
    // finished look.
    show(site, Toolbox::cosmeticRandom.range(0, countOf(site.frames)));
    // One below the order that the finished building gets.
    spriteRenderer.sortingOrder = static_cast<int16_t>(stats->orderInLayer - 1);
}

// The -1 is no valid frame, so showFinished draws a new one at random. Callers use this after a
// change of template, when the old frame number means nothing.
void Building::setSpriteMain(bool pTween) {
    showFinished(-1);
    if (pTween) setScaleTween(0);
}

/// For a frame that the graphic lacks, a random one.
void Building::showFinished(int pFrame) {
    const BuildingAnimationData& graphic = BuildingAnimationLoader::getAnim(stats->name);
    const int frames = countOf(graphic.frames);
    // The choice goes back into data, so that the same frame can be shown again. With three
    // frames, 0 to 2 are kept, while 3 or -1 is replaced.
    data.frameID = pFrame >= 0 && pFrame < frames ? pFrame : Toolbox::randomInt(0, frames);
    show(graphic, data.frameID);
    spriteRenderer.sortingOrder = static_cast<int16_t>(stats->orderInLayer);
    if (stats->randomFlip && Toolbox::cosmeticRandom.value() > 0.5f) spriteRenderer.flipX = true;
    // Must follow show, since the shadow can depend on the width of the sprite.
    checkShadow();
}

// Finds the race by looking for its name inside the template's name, then joins a random stage to
// it: a house of the elves may become "3house_elf". Buildings of other races, and those that are
// neither house nor hall, stay as they are.
void Building::setRandomTemplate() {
    static constexpr std::array<std::string_view, 4> RACES{"human", "elf", "orc", "dwarf"};
    static const std::vector<std::string_view> HOUSES{"tent_",   "house_",  "1house_", "2house_",
                                                      "3house_", "4house_", "5house_"};
    static const std::vector<std::string_view> HALLS{"hall_", "1hall_", "2hall_"};

    const auto race = std::find_if(RACES.begin(), RACES.end(), [this](std::string_view pRace) {
        return stats->name.find(pRace) != std::string::npos;
    });
    if (race == RACES.end()) return;
    const std::vector<std::string_view>* stages = stats->kind == BuildingType::House  ? &HOUSES
                                                  : stats->kind == BuildingType::Hall ? &HALLS
                                                                                      : nullptr;
    if (!stages) return;
    // The library must hold every stage listed above for each of the four races, as the result is
    // used at once.
    setTemplate(*BuildingLibrary::get(fmt::format("{}{}", ListExtensions::GetRandom(*stages), *race)));
    setSpriteMain(true);
}

// Swaps the frames and applies pFrame immediately. The component that plays them is added once,
// with the first animated graphic. It stays on when a still graphic follows, and is then idle
// because isOn is false.
void Building::show(const BuildingAnimationData& pGraphic, int pFrame) {
    spriteAnimation.isOn = pGraphic.animated;
    spriteAnimation.frames = pGraphic.frames;
    spriteAnimation.currentFrameIndex = pFrame;
    spriteAnimation.forceUpdateFrame();
    if (pGraphic.animated && !getComponent<BuildingAnimationUpdated>()) addComponent<BuildingAnimationUpdated>();
}

// Run again at each change of look, so a shadow from the former template is replaced or dropped.
// The ID "-" means a shadow by sprite width: a sprite 32 wide gets "buildingShadows_32".
void Building::checkShadow() {
    if (!stats->shadow || !spriteRenderer.sprite) {
        shadow = nullptr;
    } else if (stats->shadowID == "-") {
        setShadow(fmt::format("buildingShadows_{}", spriteRenderer.sprite->width()));
    } else {
        setShadow("buildingShadows/" + stats->shadowID);
    }
}

// Starts growth from pFrom, a share of the full height: 0 starts flat. A building in another state
// than Normal keeps the scale it has, and during loading the full height is set at once.
void Building::setScaleTween(float pFrom) {
    if (state != BuildingState::Normal) return;
    if (Config::worldLoading) return finishScaleTween();
    tween_active = true;
    tween_scale_start = pFrom;
    tween_scale_time = 0;
    spriteRenderer.scale.y = defaultScale.y * pFrom;
    wake();
}

void Building::finishScaleTween() {
    tween_active = false;
    spriteRenderer.scale.y = defaultScale.y;
}

// OutBack runs past 1 before it settles, so the building briefly stands taller than its full
// height. The last step goes through finishScaleTween, which sets the exact value instead of
// relying on the curve.
void Building::updateScale(float pElapsed) {
    if (!tween_active) return;
    tween_scale_time += pElapsed;
    if (tween_scale_time >= GROW_SECONDS) return finishScaleTween();
    const float eased = ease(Ease::OutBack, tween_scale_time / GROW_SECONDS);
    spriteRenderer.scale.y = defaultScale.y * glm::mix(tween_scale_start, 1.0f, eased);
}

bool Building::isTooFastForTweens() {
    return Config::timeScale > FASTEST_TWEENED_SPEED;
}

// Replaces the time left of a running shake; it does not add to it.
void Building::startShake(float pSeconds) {
    shakeTimer = pSeconds;
    wake();
}

// changeShakeOffset remembers that the sprite was moved, which earns it one more call after the
// timer has run out, to be put back. With 0.1 seconds and steps of 0.05, two calls shake, the
// third restores the resting place and the fourth returns at once.
void Building::updateShake(float pElapsed) {
    if (shakeTimer <= 0 && !changeShakeOffset) return;
    spriteRenderer.position = restPosition();
    changeShakeOffset = shakeTimer > 0;
    if (!changeShakeOffset) return;
    // Added to the resting place set above, not to the last offset, so the building cannot wander
    // off.
    spriteRenderer.position.x += Toolbox::cosmeticRandom.range(-SHAKE_REACH, SHAKE_REACH);
    spriteRenderer.position.y += Toolbox::cosmeticRandom.range(-SHAKE_REACH, SHAKE_REACH);
    shakeTimer -= pElapsed;
}
