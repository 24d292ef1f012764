/*
 * Carries one pooled effect through its life: revive resets its looks and animation, prepare
 * places it and restarts the animation, and update steps it until it ends. A finished effect goes
 * back through its controller, which must be set before update, draw or kill is called.
 */
#include "powers/effects/BaseEffect.h"

#include "platform/graphics/SpriteBatch.h"
#include "powers/effects/BaseEffectController.h"
#include "world/MapBox.h"

void BaseEffect::revive(const EffectTemplate& pTemplate, SpriteList pFrames) {
    renewIdentity();
    state = State::Start;
    scale = alpha = 1;
    autoYZ = pTemplate.autoYZ;
    spriteRenderer = {.sortingLayer = pTemplate.layer, .sortingOrder = pTemplate.order};
    spriteAnimation.frames = pFrames;
    spriteAnimation.timeBetweenFrames = pTemplate.frameTime;
    spriteAnimation.returnToPool = pTemplate.playback == EffectPlayback::Once;
    spriteAnimation.resetAnim();
    spriteAnimation.forceUpdateFrame();
}

void BaseEffect::update(float pElapsed) {
    if (spriteAnimation.update(pElapsed, world().isPaused())) kill();
}

void BaseEffect::draw(SpriteBatch& pBatch) const {
    SpriteRenderer picture = spriteRenderer;
    // Scaling a copy keeps the stored scale as setScale left it; otherwise it would grow or shrink
    // with every frame drawn.
    picture.scale *= controller->effectTemplate.pixelSize;
    pBatch.add(picture);
}

void BaseEffect::prepare(const WorldTile& pTile, float pOffset, float pScale) {
    prepare(pTile.posV3() + Vec3(0.5f, 0, 0), pOffset, pScale);
}

void BaseEffect::prepare(Vec3 pPosition, float pOffset, float pScale) {
    const float y = pPosition.y + pOffset;
    // Depth uses y with the offset included, so a raised effect sorts by its raised position.
    spriteRenderer.position = {pPosition.x, y, autoYZ ? y : 0};
    setScale(pScale);
    setAlpha(1);
    spriteAnimation.resetAnim();
}

void BaseEffect::setScale(float pScale) {
    scale = std::max(pScale, 0.0f);
    spriteRenderer.scale = Vec2(scale);
}

void BaseEffect::setAlpha(float pAlpha) {
    alpha = spriteRenderer.color.a = pAlpha;
}

void BaseEffect::setTile(WorldTile& pTile) {
    tile = &pTile;
    spriteRenderer.position = pTile.posV3();
}

void BaseEffect::kill() {
    controller->returnToPool(*this);
}
