/*
 * Composes a creature's picture in two stages: load collects the sprites with their places and the
 * box round them, and draw scales that box into the widget's room. Only sprite pointers and places
 * are kept between the two, so draw does not need the creature.
 */
#include "ui/pieces/UnitAvatarLoader.h"

#include "creatures/Actor.h"
#include "platform/graphics/Sprite.h"
#include "platform/widgets/ImageView.h"

UnitAvatarLoader::UnitAvatarLoader(Vec2 pRoom, float pAvatarSize) : avatarSize(pAvatarSize) {
    size = pRoom;
}

void UnitAvatarLoader::load(Actor& pActor) {
    const ActorStats& species = *pActor.stats;
    // A species with a special animation is not forced to a new frame; the sprite it has at the
    // moment is taken.
    if (!species.specialAnimation) {
        pActor.updateAnimation(/*pForce=*/true);
        pActor.spriteAnimation.forceUpdateFrame();
    }
    // Cleared first, so that a creature without a body sprite leaves an empty picture and not the
    // previous one.
    shown.clear();
    zoom = species.inspectAvatarScale * avatarSize;
    if (const Sprite* body = pActor.spriteRenderer.sprite) shown.push_back({body, {}});
    if (shown.empty()) return;
    const Actor::AttachedParts attached = pActor.attachedParts();
    // A baby's face is part of its body.
    if (attached.head.sprite && !species.baby) shown.push_back({attached.head.sprite, attached.head.place});
    if (attached.item.sprite) shown.push_back({attached.item.sprite, attached.item.place});

    // Starts inside out, so that the first part sets both corners. A body of 8 by 10 with its
    // pivot at {4, 0} spans {-4, 0} to {4, 10}; a head reaching up to 14 within that width makes
    // the bounds 8 by 14.
    Vec2 low{Widget::UNBOUNDED};
    Vec2 high{-Widget::UNBOUNDED};
    for (const Part& part : shown) {
        const Vec2 corner = part.place - part.sprite->pivot;
        low = glm::min(low, corner);
        high = glm::max(high, corner + part.sprite->size());
    }
    bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<const Sprite*> UnitAvatarLoader::parts() const {
    std::vector<const Sprite*> sprites;
    for (const Part& part : shown) sprites.push_back(part.sprite);
    return sprites;
}

void UnitAvatarLoader::draw(const DrawContext& pContext) {
    if (shown.empty()) return;
    const Vec2 room = frame().size();
    // The smallest of the three wins: zoom 3 in a room of 30 by 28 with bounds of 8 by 14 gives 2,
    // limited by the height.
    float texel = std::min({zoom, room.x / bounds.width, room.y / bounds.height});
    // Whole screen pixels to a texel, where the screen allows it, as for any other picture of the interface.
    const float pixels = texel * pContext.pixelsPerUnit;
    // At 2 pixels a unit, a texel of 1.3 units is 2.6 pixels and is cut to 2, so 1 unit. Below one
    // pixel the cut would give 0 and the picture would vanish, so it is left out.
    if (pixels >= 1 && pContext.pixelsPerUnit == std::floor(pContext.pixelsPerUnit))
        texel = std::floor(pixels) / pContext.pixelsPerUnit;
    // Where the body's pivot lands once the box is centred. In a room of 30 by 28 with bounds {-4,
    // 0, 8, 14} and a texel of 2 this is {15, 0}, and the box runs from 7 to 23 across.
    const Vec2 origin = (room - bounds.size() * texel) / 2.0f - bounds.position() * texel;
    for (const Part& part : shown) {
        const Vec2 corner = origin + (part.place - part.sprite->pivot) * texel;
        const Vec2 extent = part.sprite->size() * texel;
        const RectInt& area = part.sprite->area;
        const Rect texels{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                          static_cast<float>(area.height)};
        Renderer::drawQuad(part.sprite->texture,
                           placeQuad(pContext, {corner.x, corner.y, extent.x, extent.y}, texels, Color::WHITE));
    }
}
