// How a building is hurt, burns and ends: squashed into its ruins, shrunk away, or left empty by its city.
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "render/decor/GlowParticles.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

namespace {

/// A ruin with less health than this is gone.
constexpr int RUIN_ENDURANCE = -300;
constexpr float FIRE_DAMAGE = 1;
constexpr float SPARK_CHANCE = 0.8f;

constexpr float SQUASH_SECONDS = 0.2f;
constexpr float SQUASHED_HEIGHT = 0.3f;
constexpr float SHRINK_SECONDS = 0.5f;
constexpr Color ABANDONED_TINT{0.7f, 0.7f, 0.7f};

} // namespace

void Building::getHit(float pDamage, bool, AttackType, BaseSimObject*, bool) {
    if (onDestroy && curTween.isRunning()) return;
    data.health -= static_cast<int>(pDamage);
    bump();
    startShake();
    if (data.health > 0) return;

    if (stats->isRuin && data.health < RUIN_ENDURANCE) {
        startDestroyBuilding(true);
    } else if (!destroyedSprite) {
        startDestroyBuilding(false);
    }
}

void Building::setOnFire() {
    _isOnFire = true;
    wake();
}

void Building::stopFire() {
    _isOnFire = false;
}

void Building::updateFire() {
    if (tiles.empty()) return;
    Random& chance = Toolbox::cosmeticRandom;
    if (chance.value() <= SPARK_CHANCE) world().particlesFire->spawn(tiles[chance.range(0, countOf(tiles))]->posV3());
    getHit(FIRE_DAMAGE);
}

void Building::startDestroyBuilding(bool pRemove) {
    if (pRemove || !stats->ruinsTemplate) {
        startRemove(true);
    } else {
        setOnDestroy();
    }
}

void Building::setOnDestroy() {
    if (onDestroy) return;
    onDestroy = true;
    wake();
    // One that is being removed has been heard already.
    if (data.alive && !data.underConstruction && !onRemove) {
        Sfx::play(stats->destroyedSound, currentPosition.x, currentPosition.y);
    }
}

void Building::startRemove(bool pDestroyedSprite) {
    setOnDestroy();
    onRemove = true;
    const bool isTree = stats->resourceType == ResourceType::Tree;
    if (!isTree) onDestroy = false;
    if (!isTree || !pDestroyedSprite) destroyedSprite = true;
    clearTiles();
}

void Building::updateTweens() {
    if (onDestroy && !destroyedSprite) {
        startSquash();
    } else if (onRemove && destroyedSprite) {
        startShrink(chopped ? Ease::InCubic : Ease::InBack);
        if (stats->cityBuilding) startShake(SHRINK_SECONDS);
    }
}

void Building::startSquash() {
    state = BuildingState::OnDestroy;
    tween_active = false;
    if (isTooFastForTweens()) return completeDestroyBuilding();
    curTween = Tween::to(
        *this, spriteRenderer.scale, defaultScale * Vec2(1, SQUASHED_HEIGHT),
        {.duration = SQUASH_SECONDS, .ease = Ease::InCubic, .onComplete = [this] { completeDestroyBuilding(); }});
}

void Building::startShrink(Ease pEase) {
    state = BuildingState::OnRemove;
    tween_active = false;
    // A felled tree lies on its side, so it is its width that sinks into the ground.
    const Vec2 flat = defaultScale * (chopped ? Vec2(0, 1) : Vec2(1, 0));
    curTween =
        Tween::to(*this, spriteRenderer.scale, flat,
                  {.duration = SHRINK_SECONDS, .ease = pEase, .onComplete = [this] { completeRemoveBuilding(); }});
}

void Building::completeDestroyBuilding() {
    kill();
    state = BuildingState::Normal;
    setDestroyedSprite();
    spriteRenderer.scale = defaultScale;
    if (onRemove) {
        startShrink(Ease::InBack);
    } else {
        setScaleTween(0);
    }
    onDestroy = false;
}

void Building::setDestroyedSprite() {
    destroyedSprite = true;
    clearZones();
    setTemplate(*stats->ruinsTemplate);
    setSpriteMain(false);
    fillTiles();
}

void Building::completeRemoveBuilding() {
    if (isDestroyed()) return;
    clearZones();
    kill();
    // A save can bring a building that is dead and yet a city's.
    leaveCity();
    clearTiles();
    world().removeBuilding(*this);
}

void Building::kill() {
    if (!data.alive) return;
    clearZoneBuilding();
    data.alive = false;
    if (stats->cityBuilding && !stats->isRuin) ++world().mapStats.housesDestroyed;
    leaveCity();
    fileInZones();
}

void Building::leaveCity() {
    if (!city) return;
    city->destroyBuilding(*this);
    clearCityZones();
    setCity(nullptr);
}

/// The city also loses those of the building's zones in which nothing stands any more.
void Building::clearCityZones() {
    clearZoneBuilding();
    for (TileZone* zone : zones) {
        // Its last building gone, the city itself may have fallen.
        if (city && zone->buildings.empty()) city->removeZone(*zone);
    }
}

void Building::makeAbandoned() {
    spriteRenderer.color = ABANDONED_TINT;
    clearZoneBuilding();
    data.alive = false;
    setCity(nullptr);
    fileInZones();
    for (WorldTile* tile : tiles) world().setTileDirty(*tile);
}

std::string_view Building::stateName() const {
    switch (state) {
    case BuildingState::Normal: return "Normal";
    case BuildingState::OnDestroy: return "OnDestroy";
    case BuildingState::OnRemove: return "OnRemove";
    }
    return "";
}
