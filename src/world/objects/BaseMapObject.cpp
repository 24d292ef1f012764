/*
 * Supplies the default drawing of map objects. The picture and the shadow are separate: draw adds
 * only the picture, and a derived class calls drawShadow itself.
 */
#include "world/objects/BaseMapObject.h"

#include "platform/graphics/SpriteBatch.h"
#include "platform/storage/Resources.h"
#include "render/SortingLayer.h"
#include "render/terrain/QualityChanger.h"
#include "world/Config.h"
#include "world/MapBox.h"

void BaseAnimatedObject::draw(SpriteBatch& pBatch) const {
    pBatch.add(spriteRenderer);
}

void BaseAnimatedObject::setShadow(std::string_view pShadowID) {
    const bool isSized = pShadowID.starts_with("buildingShadows_");
    // Sized shadows have a folder of their own, and the id keeps its prefix: "buildingShadows_x"
    // becomes "shadows/buildingShadows/buildingShadows_x".
    shadow = Resources::sprite(fmt::format("shadows/{}{}", isSized ? "buildingShadows/" : "", pShadowID));
}

void BaseAnimatedObject::drawShadow(SpriteBatch& pBatch, Vec2 pPosition) const {
    if (!shadow || !Config::shadowsActive || !world().qualityChanger->showsDetail()) return;
    pBatch.add({.sprite = shadow,
                .position = {pPosition, 0},
                .scale = glm::abs(spriteRenderer.scale),
                .color = Color::WHITE.withAlpha(spriteRenderer.color.a),
                .sortingLayer = SortingLayer::Shadows});
}
