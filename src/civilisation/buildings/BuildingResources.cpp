// What creatures take from buildings: timber, stone, ore, gold and fruit.
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/BuildingAnimationLoader.h"
#include "civilisation/buildings/components/BuildingFruitGrowth.h"
#include "powers/FallingPixels.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"

namespace {

constexpr int STONE_PORTION = 3;
constexpr int ORE_PORTION = 3;
constexpr int GOLD_PORTION = 10;

constexpr float FALL_SECONDS = 1;
constexpr float FALLEN_DEGREES = 90;
constexpr float SECONDS_BETWEEN_BLOWS = 1;

// A deposit that is being used up goes through templates of its name with these endings.
constexpr std::string_view MEDIUM = "_m";
constexpr std::string_view SMALL = "_s";

} // namespace

// The chopped flag lets a tree fall only once, so there is one tween and one removal. It stops
// offering resources as the fall begins, but is removed only when the tween completes.
void Building::chopTree() {
    if (chopped) return;
    Sfx::play("treeFall", spriteRenderer.position.x, spriteRenderer.position.y);
    haveResources = false;
    chopped = true;
    const float angle = Toolbox::cosmeticRandom.value() > 0.5f ? FALLEN_DEGREES : -FALLEN_DEGREES;
    curTween =
        Tween::to(*this, spriteRenderer.rotation, angle,
                  {.duration = FALL_SECONDS, .ease = Ease::InExpo, .onComplete = [this] { startRemove(false); }});
}

// Only the look and sound of work. The timer holds back both, so several workers on one building
// make no more than one blow a second; the amounts taken are left to extractResources.
void Building::resourceGathering() {
    if (timerShakeResource > 0) return;
    timerShakeResource = SECONDS_BETWEEN_BLOWS;
    startShake();

    const Vec3& place = spriteRenderer.position;
    switch (stats->resourceType) {
    case ResourceType::Stone:
    case ResourceType::Ore:
    case ResourceType::Gold: return Sfx::play("mining", place.x, place.y);
    case ResourceType::Tree: return Sfx::play("chopping", place.x, place.y);
    default: return;
    }
}

int Building::extractResources() {
    bump();
    switch (stats->resourceType) {
    case ResourceType::Stone: return takeFromDeposit(data.resourceInventory.stone, STONE_PORTION);
    case ResourceType::Ore: return takeFromDeposit(data.resourceInventory.ore, ORE_PORTION);
    case ResourceType::Gold: return takeFromDeposit(data.resourceInventory.gold, GOLD_PORTION);
    case ResourceType::Fruits:
        // Fruit yields 0 here. The bush needs a BuildingFruitGrowth component, whose timer runs
        // only while haveResources is false, so both are set together.
        getComponent<BuildingFruitGrowth>()->resourceResetTime = Globals::FOOD_BUSH_REGROW_TIME;
        setHaveResources(false);
        return 0;
    default: return 0;
    }
}

// Pays the full portion even when less is left: 2 left and a portion of 3 leaves -1, returns 3 and
// starts the removal. A negative store counts as 0 before the next portion is taken.
int Building::takeFromDeposit(int& pLeft, int pPortion) {
    pLeft = std::max(pLeft, 0) - pPortion;
    if (pLeft <= 0) {
        startRemove(true);
    } else if (pLeft < stats->resourceAmount / 2 && !stats->name.ends_with(SMALL)) {
        // With a resourceAmount of 12 and portions of 3, a store of 6 changes nothing, and 3
        // brings the smaller look.
        changeResourceSprite();
    }
    return pPortion;
}

// Steps one size down: "ore" becomes "ore_m", and "ore_m" becomes "ore_s". The caller stops at
// "_s", which would otherwise get a second ending.
void Building::changeResourceSprite() {
    std::string smaller = stats->name;
    if (smaller.ends_with(MEDIUM)) {
        smaller.replace(smaller.size() - MEDIUM.size(), MEDIUM.size(), SMALL);
    } else {
        smaller += MEDIUM;
    }
    setTemplate(*BuildingLibrary::get(smaller));
    setSpriteMain(false);
}

// For anything but fruit only the flag changes. A bush swaps its graphic and keeps its frame
// number, so the full and the empty graphic need matching frames.
void Building::setHaveResources(bool pValue) {
    haveResources = pValue;
    if (stats->resourceType != ResourceType::Fruits) return;

    static const BuildingAnimationData& full = BuildingAnimationLoader::getAnim("fruit_bush");
    static const BuildingAnimationData& empty = BuildingAnimationLoader::getAnim("fruit_bush_empty");
    show(pValue ? full : empty, spriteAnimation.currentFrameIndex);
    spriteRenderer.color = Color::WHITE;
    wake();
}

// Each pixel gets its own force and height. A pDistance of 3 gives forces from 0.2 to 1.5. For
// ranges that are not reversed, pDistance must be at least 0.4 and pHeight at least 0.5.
void Building::spawnBurstSpecial(int pAmount, float pDistance, float pHeight) {
    constexpr float LEAST_FORCE = 0.2f;
    constexpr float LEAST_HEIGHT = 0.5f;
    for (int i = 0; i < pAmount; ++i) {
        const float force = Toolbox::randomFloat(LEAST_FORCE, pDistance / 2);
        const float height = Toolbox::randomFloat(LEAST_HEIGHT, pHeight);
        world().fallingPixels->spawnBurstPixel(*currentTile, stats->spawnPixelType, force, height, true, 0.01f, true);
    }
}
