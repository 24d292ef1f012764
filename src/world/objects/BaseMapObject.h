// The bases of everything that stands on the map. These are plain objects: their owners step and draw them.
#pragma once

#include "platform/core/Handle.h"
#include "platform/graphics/SpriteRenderer.h"

class SpriteBatch;
class WorldTile;

class BaseMapObject : public Tracked {
public:
    WorldTile* currentTile = nullptr;
    /// Where the object stands on the ground.
    Vec3 currentPosition{};
    /// Its y is the height above the ground.
    Vec3 zPosition{};
};

/// A map object with a picture, and perhaps a flat shadow under it. Each kind holds the animation that suits it.
class BaseAnimatedObject : public BaseMapObject {
public:
    /// Hands the object's sprites to the batch. Drawing never changes the world.
    virtual void draw(SpriteBatch& pBatch) const;

    /// Gives the object the shadow of that id, which from then on is drawn while shadows are switched on.
    void setShadow(std::string_view pShadowID);

    /// Its position, scale and rotation are those at which the object is seen.
    SpriteRenderer spriteRenderer;
    const Sprite* shadow = nullptr;

protected:
    /// Draws the shadow on the ground at that point, as large as the object is now.
    void drawShadow(SpriteBatch& pBatch, Vec2 pPosition) const;
};
