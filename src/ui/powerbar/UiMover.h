// A group of the bar that slides onto the screen and off it again.
#pragma once

#include "platform/scene/Tween.h"
#include "platform/widgets/Widget.h"

class UiMover : public Widget {
public:
    /// It starts out hidden. Both positions are counted from the anchor.
    UiMover(Vec2 pAnchor, Vec2 pShown, Vec2 pHidden) : initPos(pShown), hidePos(pHidden) { pin(pAnchor, pHidden); }

    /// Does nothing when it is already on its way there.
    void setVisible(bool pVisible) {
        if (visible == pVisible) return;
        visible = pVisible;
        slide.kill();
        slide = Tween::to(*this, position, visible ? initPos : hidePos,
                          {.duration = SLIDE_SECONDS, .ease = Ease::InOutCubic, .delay = SLIDE_DELAY});
    }

private:
    static constexpr float SLIDE_DELAY = 0.02f;
    static constexpr float SLIDE_SECONDS = 0.35f;

    Vec2 initPos;
    Vec2 hidePos;
    bool visible = false;
    Tween slide;
};
