// A picture in the interface that is there to be poked: it jumps, spins, falls off the screen or flies away.
#pragma once

#include "platform/scene/Tween.h"
#include "platform/widgets/ImageView.h"
#include "render/sound/Sfx.h"

struct Achievement;

class UiCreature : public ImageView {
public:
    struct Reaction {
        bool doFall = false;
        bool doFly = false;
        bool doRotate = false;
        bool doScale = true;
        bool doPlayPunch = false;
        SoundId doSfx;
        /// Unlocked by every click.
        const Achievement* achievement = nullptr;
    };

    UiCreature(const Sprite* pSprite, const Reaction& pReaction);

    void click();
    /// Brings it back after it has fallen or flown.
    void resetPosition();

    bool dropped = false;

private:
    ImageView& takeOff();
    void spin(Widget& pBody) const;

    Reaction reaction;
    /// A second click starts the jump again rather than racing the first.
    Tween jump;
    /// What is seen leaving: a copy above every window, while the creature itself keeps its place unseen.
    Handle<ImageView> leaving;
};
