/*
 * Places the head and the item for whatever sprite the renderer holds. Both update paths end in
 * one lookup, which reads the creature's animation data and stores the places and their
 * visibility.
 */
#include "render/UnitSpriteAnimation.h"

#include "creatures/Actor.h"
#include "creatures/looks/ActorAnimationLoader.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "render/terrain/QualityChanger.h"
#include "world/MapBox.h"

void UnitSpriteAnimation::updateFrame() {
    SpriteAnimation::updateFrame();
    // Far out, creatures are pixels: the places can wait for the next step, which does nothing else.
    if (world().qualityChanger->lowRes) {
        dirty = true;
        return;
    }
    // Compares the renderer's own sprite, so a frame that stays on show costs no second lookup.
    if (spriteRenderer->sprite && spriteRenderer->sprite != placedFrame) doUpdateFrame();
}

void UnitSpriteAnimation::forceUpdateFrame() {
    doUpdateFrame();
}

const AnimationFrameData* UnitSpriteAnimation::getAnimationFrameData() const {
    const Sprite* shown = spriteRenderer->sprite;
    return shown && actor.actorAnimationData ? actor.actorAnimationData->dataOf(shown) : nullptr;
}

void UnitSpriteAnimation::doUpdateFrame() {
    const Sprite* shown = spriteRenderer->sprite;
    if (!shown) return;
    // Noted before the lookup, so updateFrame does not retry and log a sprite without data each
    // time. Such a sprite leaves the former places and flags standing.
    placedFrame = shown;
    const AnimationFrameData* places = getAnimationFrameData();
    if (!places) {
        Log::info("frame error: {}", shown->name);
        return;
    }
    visible_head = places->posHead.has_value();
    visible_item = places->posItem.has_value();
    if (visible_head) posHead = *places->posHead;
    if (visible_item) posItem = *places->posItem;
}
