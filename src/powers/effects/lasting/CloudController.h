// Clouds drift across the map from left to right. Plain ones come by themselves; those of the cloud powers rain, snow
// or worse.
#pragma once

#include "powers/effects/BaseEffectController.h"
#include "world/WorldTimer.h"

struct GodPower;

class Cloud : public BaseEffect {
public:
    /// As the cloud of that power, or for any other id as a plain one, still invisible.
    void start(Vec2 pPosition, std::string_view pTypeID);
    void update(float pElapsed) override;
    /// Nothing for a plain cloud.
    const GodPower* droppedPower() const { return power; }

private:
    void fade(float pElapsed);
    void fallPixel() const;

    float maxAlpha = 0;
    float speed = 0;
    /// Whose pixels it drops; nothing for a plain cloud.
    const GodPower* power = nullptr;
    WorldTimer timerFallingPixels{0.05f};
};

class CloudController : public BaseEffectController {
public:
    CloudController();

    void update(float pElapsed);
    Cloud& spawnCloud(Vec2 pPosition, std::string_view pTypeID);
    /// Dissolves one cloud near the tile.
    void checkTile(const WorldTile& pTile, int pRadius);

private:
    float timer = 0;
};
