/*
 * Keeps a pool of clouds that fade in, drift right, and fade out once past the map's right edge.
 * The controller adds a plain cloud every 15 seconds of unpaused time, while spawnCloud starts one
 * of any type by its id. A cloud with a power drops that power's pixels beneath itself, but not
 * until its fade-in has ended, so fade and fallPixel are tied together through alpha and maxAlpha.
 */
#include "powers/effects/lasting/CloudController.h"

#include "assets/AssetManager.h"
#include "platform/graphics/Sprite.h"
#include "powers/FallingPixels.h"
#include "powers/PowerLibrary.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"

namespace {

constexpr EffectTemplate CLOUD{.id = "cloud", .make = makeEffect<Cloud>, .pixelSize = 0.5f, .layer = SortingLayer::Sky};

struct CloudType {
    /// That of its power, and the name of its sound.
    std::string_view id;
    Color color;
    float maxAlpha;
    std::string_view droppedPower;
};

constexpr CloudType PLAIN{"normal", Color::WHITE, 0.3f, ""};
constexpr CloudType TYPES[] = {
    {"cloudRain", Color32{0x84, 0x96, 0xB8, 0xFF}, 0.95f, "rain"},
    {"cloudAcid", Color32{0xD2, 0xF5, 0x3D, 0xFF}, 0.95f, "acid"},
    {"cloudLava", Color32{0xD4, 0x5A, 0x3A, 0xFF}, 0.95f, "lava"},
    {"cloudSnow", Color32{0xE8, 0xF6, 0xFF, 0xFF}, 0.98f, "snow"},
};

constexpr float SPAWN_SECONDS = 15;
constexpr int SPAWN_X_MIN = -50;
constexpr int SPAWN_X_MAX = 30;
constexpr float SPEED_MAX = 6;
constexpr float FADE_SPEED = 0.2f;
/// How far to each side pixels fall, as a share of the cloud's width.
constexpr float DROP_SPREAD = 0.4f;
constexpr float DROP_HEIGHT = 10;

// An id that is not in the table, such as "normal", gives the plain type, so this never fails.
const CloudType& typeOf(std::string_view pID) {
    for (const CloudType& type : TYPES) {
        if (type.id == pID) return type;
    }
    return PLAIN;
}

} // namespace

void Cloud::start(Vec2 pPosition, std::string_view pTypeID) {
    // The frames are the shapes that a cloud can have.
    spriteRenderer.sprite = Toolbox::getRandom(spriteAnimation.frames);
    spriteRenderer.flipX = Toolbox::cosmeticRandom.value() > 0.5f;
    spriteRenderer.position = {pPosition, 0};
    speed = Toolbox::randomFloat(1, SPEED_MAX);

    const CloudType& type = typeOf(pTypeID);
    spriteRenderer.color = type.color;
    setAlpha(0);
    maxAlpha = type.maxAlpha;
    power = AssetManager::powers.find(type.droppedPower);
    if (power) Sfx::play(type.id);
}

void Cloud::update(float pElapsed) {
    if (!world().isPaused()) {
        spriteRenderer.position.x += speed * pElapsed;
        if (timerFallingPixels.update(pElapsed)) fallPixel();
    }
    if (position().x > static_cast<float>(MapBox::width)) startToDie();
    fade(pElapsed);
}

void Cloud::fade(float pElapsed) {
    if (state == State::Start) {
        // Adding may overshoot, and the next frame then sets maxAlpha exactly. fallPixel compares
        // the two for equality and relies on that last step. At 0.2 a second, a rain cloud needs
        // about 4.75 seconds to reach 0.95.
        setAlpha(alpha < maxAlpha ? alpha + FADE_SPEED * pElapsed : maxAlpha);
    } else if (alpha > 0) {
        setAlpha(alpha - FADE_SPEED * pElapsed);
    } else {
        kill();
    }
}

void Cloud::fallPixel() const {
    if (!power || alpha != maxAlpha) return;
    const Vec2 size = spriteRenderer.sprite->size() * CLOUD.pixelSize;
    // The spot lies up to 0.4 of the width to either side and up to one height below the cloud. A
    // sprite of size 40 by 20 becomes 20 by 10 here, so dx runs from -8 to 8 and dy from -10 to 0.
    const float dx = Toolbox::randomFloat(-DROP_SPREAD * size.x, DROP_SPREAD * size.x);
    const float dy = Toolbox::randomFloat(-size.y, 0);
    const Vec2i spot = Vec2i(position()) + Vec2i(dx, dy);
    WorldTile* below = world().GetTile(spot.x, spot.y);
    // Clouds drift in from as far left as x = -50, so the spot may have no tile; that pixel is
    // skipped.
    if (!below) return;
    world().fallingPixels->spawn(*below, *power, DROP_HEIGHT);
}

CloudController::CloudController() : BaseEffectController(CLOUD) {}

void CloudController::update(float pElapsed) {
    updateChildren(pElapsed);
    if (world().isPaused() || !countdownFires(timer, pElapsed, SPAWN_SECONDS)) return;
    const int x = Toolbox::randomInt(SPAWN_X_MIN, SPAWN_X_MAX);
    const int y = Toolbox::randomInt(0, MapBox::height);
    spawnCloud({x, y}, PLAIN.id);
}

Cloud& CloudController::spawnCloud(Vec2 pPosition, std::string_view pTypeID) {
    Cloud& cloud = spawnNew<Cloud>();
    cloud.start(pPosition, pTypeID);
    return cloud;
}

void CloudController::checkTile(const WorldTile& pTile, int pRadius) {
    if (BaseEffect* cloud = findNear(pTile, pRadius)) cloud->startToDie();
}
