// A burning rock on its way down. It spins and smokes as it falls, its shadow darkening under it, and bursts on
// its tile like a bomb. It keeps falling while the world is paused.
#pragma once

#include "world/objects/BaseMapObject.h"

struct GodPower;

class Meteorite : public BaseAnimatedObject {
public:
    Meteorite();

    void spawnOn(WorldTile& pTile, const GodPower* pPower);
    /// Once a frame. True once it has struck.
    bool update(float pElapsed);
    void draw(SpriteBatch& pBatch) const override;

private:
    void setAlpha(float pValue);
    /// One frame of the fall; true when the rock has arrived.
    bool SmoothMovement(float pElapsed);
    void explode();

    /// The falling rock, as an offset from the object's own place.
    SpriteRenderer mainSprite;
    SpriteRenderer shadowSprite;
    WorldTile* tile = nullptr;
    const GodPower* power = nullptr;
    int radius = 20;
    float alpha = 0;
    float timerSmoke = 0.01f;
};
