// A creature's frame animation. Besides the body's frames it keeps where the frame on show carries the head and the
// held item, which the creature's drawing puts there.
#pragma once

#include "render/SpriteAnimation.h"

class Actor;
struct AnimationFrameData;

class UnitSpriteAnimation : public SpriteAnimation {
public:
    UnitSpriteAnimation(SpriteRenderer& pRenderer, const Actor& pActor) : SpriteAnimation(pRenderer), actor(pActor) {}

    /// Shows the frame, and finds its places for the head and the item once the frame has changed.
    void updateFrame() override;
    /// Finds the places of the head and the item for the sprite on show, which it leaves as it is.
    void forceUpdateFrame() override;

    /// Nothing for a sprite of another sheet.
    const AnimationFrameData* getAnimationFrameData() const;

    /// As the last placed frame says, in pixels from its pivot. A frame that has no place for a part hides it.
    Vec2 posHead{};
    Vec2 posItem{};
    bool visible_head = false;
    bool visible_item = false;

private:
    void doUpdateFrame();

    const Actor& actor;
    /// The sprite for which the head and the item were last placed.
    const Sprite* placedFrame = nullptr;
};
