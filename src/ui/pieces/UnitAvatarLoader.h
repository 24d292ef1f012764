// A creature's picture in a window: its body with its head and what it holds, put together as the map draws them. It
// shows the creature as it was at `load`, and never names it afterwards.
#pragma once

#include "platform/widgets/Widget.h"

#include <vector>

class Actor;
struct Sprite;

class UnitAvatarLoader : public Widget {
public:
    /// Room for the picture; one that is larger at the species' own zoom shrinks to fit.
    explicit UnitAvatarLoader(Vec2 pRoom, float pAvatarSize = 1);

    /// Brings the creature to its current frame first, so that the head and the item sit where that frame has them.
    void load(Actor& pActor);

    /// The parts shown, the body first.
    std::vector<const Sprite*> parts() const;

    /// Multiplies the species' own zoom.
    float avatarSize;

protected:
    void draw(const DrawContext& pContext) override;

private:
    struct Part {
        const Sprite* sprite;
        /// Where its pivot stands, in texels from the body's pivot.
        Vec2 place;
    };

    std::vector<Part> shown;
    /// Units a texel at most.
    float zoom = 1;
    /// Round every part, in texels from the body's pivot.
    Rect bounds;
};
