// A short-lived picture in the world. Effects belong to a pool, which steps and draws them and takes them back.
#pragma once

#include "render/SpriteAnimation.h"
#include "world/objects/BaseMapObject.h"

class BaseEffectController;
struct EffectTemplate;

class BaseEffect : public BaseAnimatedObject {
public:
    enum class State : uint8_t { Start, OnDeath, Killed };

    /// Plays the animation, at whose end most effects return to their pool.
    virtual void update(float pElapsed);
    void draw(SpriteBatch& pBatch) const override;

    /// Shows the effect from its start, `pOffset` above the middle of the tile's lower edge.
    void prepare(const WorldTile& pTile, float pOffset, float pScale);
    virtual void prepare(Vec3 pPosition, float pOffset, float pScale);

    void setScale(float pScale);
    void setAlpha(float pAlpha);
    /// Places the effect on the tile's lower left corner.
    void setTile(WorldTile& pTile);
    Vec3 position() const { return spriteRenderer.position; }

    /// For effects that fade out by themselves.
    void startToDie() { state = State::OnDeath; }
    /// Returns the effect to its pool. Doing so twice is harmless.
    void kill();
    bool isKilled() const { return state == State::Killed; }

    SpriteAnimation spriteAnimation{spriteRenderer};
    float scale = 1;
    float alpha = 1;
    WorldTile* tile = nullptr;
    BaseEffectController* controller = nullptr;
    State state = State::Killed;
    /// Placing the effect also gives it the depth of its y.
    bool autoYZ = false;

private:
    friend class BaseEffectController;

    /// A new life, with nothing left of the last one's looks.
    void revive(const EffectTemplate& pTemplate, SpriteList pFrames);
};
