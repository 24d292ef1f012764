// The pool of one kind of effect. An effect that has ended is kept for the next spawn, so a warm pool allocates
// nothing.
#pragma once

#include "powers/effects/EffectTemplate.h"

#include <vector>

class BaseEffectController {
public:
    /// The template outlives the pool.
    explicit BaseEffectController(const EffectTemplate& pTemplate);
    BaseEffectController(const BaseEffectController&) = delete;
    BaseEffectController& operator=(const BaseEffectController&) = delete;

    /// Never refuses. The caller places the effect. `T` is the class that the template makes.
    template <class T = BaseEffect>
    T& spawnNew() {
        return static_cast<T&>(GetObject());
    }

    // Each of these gives nothing while the pool is over its limit.
    BaseEffect* spawnAt(const WorldTile& pTile, float pOffset, float pScale);
    BaseEffect* spawnAt(Vec3 pPosition, float pOffset, float pScale);
    BaseEffect* spawnAtRandomScale(const WorldTile& pTile, float pOffset, float pScaleMin, float pScaleMax);

    void returnToPool(BaseEffect& pEffect);
    void clear();

    void updateChildren(float pElapsed);
    void draw(SpriteBatch& pBatch) const;

    /// The oldest effect that is at most that far from the tile.
    BaseEffect* findNear(const WorldTile& pTile, int pRadius) const;

    const EffectTemplate& effectTemplate;
    /// Those now showing, the oldest first.
    std::vector<BaseEffect*> active;

private:
    BaseEffect& GetObject();
    bool isOverLimit() const { return countOf(active) > effectTemplate.objectLimit; }

    SpriteList frames;
    std::vector<std::unique_ptr<BaseEffect>> instances;
    std::vector<BaseEffect*> pool;
};
