// A whirlwind that wanders along random curves, strips and drains the land it passes and draws creatures in. Its
// size drives its reach, speed and damage; it shrinks with time, powers grow or shrink it, lightning splits it.
#pragma once

#include "creatures/BaseActorComponent.h"
#include "platform/core/Math.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/Tween.h"

class WorldTile;

class Tornado : public BaseActorComponent {
public:
    static constexpr float TORNADO_SCALE_DEFAULT = 0.5f;
    static constexpr float TORNADO_SCALE_MIN = 0.1f;
    static constexpr float TORNADO_SCALE_MAX = 20;
    static constexpr float TORNADO_SCALE_INCREASE_MOD = 1.1f;
    static constexpr float TORNADO_SCALE_DECREASE_MOD = 0.9f;

    explicit Tornado(Actor& pActor);

    void update(float pElapsed) override;

    void grow();
    void shrink();
    /// Halves it; lightning (`pHit`) makes a second one of the new size. False only for a dead tornado.
    bool split(bool pHit);
    /// A short shrinking, and then it is gone. Its death counts at once.
    void killTornado();
    /// The sprite grows from this size to `scale`, as a tornado split off another does.
    void forceScaleTo(float pScale);

    /// Every tornado on the tile and the eight around it.
    static void growTornados(WorldTile& pTile);
    static void shrinkTornados(WorldTile& pTile);

    float shrinkTimer = 1;
    float scale = 1;
    Vec3 startPos{};
    Vec3 firstCorner{};
    Vec3 secondCorner{};
    Vec3 targetPos{};
    /// None means a new curve is due.
    WorldTile* targetTile = nullptr;
    /// Progress along the curve, up to 0.95.
    float distanceToTarget = 0;
    float speedMod = 0.02f;
    /// While above 0, growing and shrinking are refused.
    float resizeCooldown = 1.5f;
    /// While at or above 0, no sand or soil is thrown up.
    float burstTimer = 1;
    /// Seconds left of its flash after a resize, which keeps still while the world is paused.
    float colorEffect = 0;
    Flash colorMaterial = Flash::None;

private:
    void prepare(float pForcedScale);
    void resizeTornado();
    void applySize();
    void newMove();
    void moveTick();
    void brushTick();
    void tornadoAction();
    void spawnBurst(WorldTile& pTile, std::string_view pType, bool pCreateGround);
    void startColorEffect(Flash pFlash);
    void updateColorEffect(float pElapsed);
    /// The funnel never stands still: one fading shake of its picture after another, paused or not.
    void wobble();
    /// Back on the ground after a throw: inside the map it goes on, outside it dies.
    void tornado_landed();

    bool started = false;
    Tween tweener;
};
