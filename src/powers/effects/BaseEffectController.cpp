/*
 * Hands out effects of one template and reuses them. The instances list owns them for good, while
 * active and pool hold plain pointers, and an effect moves between those two. Spawning checks the
 * limit, takes an effect, revives it and places it; returnToPool is the way back.
 */
#include "powers/effects/BaseEffectController.h"

#include "world/ListExtensions.h"
#include "world/tiles/WorldTile.h"

BaseEffectController::BaseEffectController(const EffectTemplate& pTemplate) : effectTemplate(pTemplate) {
    if (pTemplate.hasOwnFrames) frames = Resources::sheet("effects/" + std::string(pTemplate.id));
}

// Checks no limit itself; spawnAt does that first. An empty pool grows by one.
BaseEffect& BaseEffectController::GetObject() {
    if (pool.empty()) {
        pool.push_back(instances.emplace_back(effectTemplate.make()).get());
        pool.back()->controller = this;
    }
    BaseEffect& effect = *active.emplace_back(pool.back());
    pool.pop_back();
    // Until this leaves the Killed state, returnToPool would ignore the effect.
    effect.revive(effectTemplate, frames);
    return effect;
}

BaseEffect* BaseEffectController::spawnAt(const WorldTile& pTile, float pOffset, float pScale) {
    if (isOverLimit()) return nullptr;
    BaseEffect& effect = GetObject();
    effect.prepare(pTile, pOffset, pScale);
    return &effect;
}

BaseEffect* BaseEffectController::spawnAt(Vec3 pPosition, float pOffset, float pScale) {
    if (isOverLimit()) return nullptr;
    BaseEffect& effect = GetObject();
    effect.prepare(pPosition, pOffset, pScale);
    return &effect;
}

BaseEffect* BaseEffectController::spawnAtRandomScale(const WorldTile& pTile, float pOffset, float pScaleMin,
                                                     float pScaleMax) {
    // The scale is drawn before the limit is checked, so a refused spawn still uses up a random
    // number.
    return spawnAt(pTile, pOffset, Toolbox::cosmeticRandom.range(pScaleMin, pScaleMax));
}

void BaseEffectController::returnToPool(BaseEffect& pEffect) {
    // Without this, a second return would put the same effect in the pool twice, and two spawns
    // would share it.
    if (pEffect.isKilled()) return;
    pEffect.state = BaseEffect::State::Killed;
    // A pooled effect may wait there past the end of its world.
    pEffect.tile = nullptr;
    pEffect.markDestroyed();
    removeFirst(active, &pEffect);
    pool.push_back(&pEffect);
}

void BaseEffectController::clear() {
    while (!active.empty()) returnToPool(*active.front());
}

void BaseEffectController::updateChildren(float pElapsed) {
    // By index: a step can spawn effects and end them. One that moves up into an ended one's place waits a frame.
    for (size_t i = 0; i < active.size(); ++i) active[i]->update(pElapsed);
}

void BaseEffectController::draw(SpriteBatch& pBatch) const {
    for (const BaseEffect* effect : active) effect->draw(pBatch);
}

// Gives the first match in list order, which need not be the nearest.
BaseEffect* BaseEffectController::findNear(const WorldTile& pTile, int pRadius) const {
    for (BaseEffect* effect : active) {
        if (Toolbox::DistVec3(effect->position(), pTile.posV3()) <= static_cast<float>(pRadius)) return effect;
    }
    return nullptr;
}
