#include "world/objects/BaseMapObject.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "world/Config.h"

void BaseAnimatedObject::draw(SpriteBatch& pBatch) const {
    pBatch.add(spriteRenderer);
}

void BaseAnimatedObject::setShadow(std::string_view pShadowID) {
    const bool isSized = pShadowID.starts_with("buildingShadows_");
    shadow = Resources::sprite(fmt::format("shadows/{}{}", isSized ? "buildingShadows/" : "", pShadowID));
}

void BaseAnimatedObject::drawShadow(SpriteBatch& pBatch, Vec2 pPosition) const {
    if (!shadow || !Config::shadowsActive) return;
    pBatch.add({.sprite = shadow,
                .position = {pPosition, 0},
                .scale = glm::abs(spriteRenderer.scale),
                .color = Color::WHITE.withAlpha(spriteRenderer.color.a),
                .sortingLayer = SortingLayer::Shadows});
}
