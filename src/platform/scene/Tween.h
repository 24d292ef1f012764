// Values that change smoothly over frame time, also while the world is paused.
//
//     scaleTween = Tween::to(*this, sprite.scale, Vec2{1, 1}, {.duration = 0.4f, .ease = Ease::OutBack});
//
// A tween dies, without completing, as soon as its owner is destroyed, so its callbacks may capture the owner.
// Callbacks may start, kill and complete any tween. One started by a tween's callback first moves in the next frame.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Ease.h"

#include <functional>
#include <string>
#include <type_traits>

struct TweenOptions {
    float duration = 0;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    /// Called after the last value is set, when the tween no longer counts as running.
    std::function<void()> onComplete;
};

/// Names a tween. Dropping the name leaves the tween running; a default one names nothing.
class Tween {
public:
    Tween() = default;

    /// Hands `pSet` values from `pFrom` to exactly `pTo`: a `float`, `Vec2`, `Vec3` or `Color`.
    template <class T, class Setter>
    static Tween between(const Tracked& pOwner, T pFrom, std::type_identity_t<T> pTo, Setter pSet,
                         TweenOptions pOptions) {
        return run(pOwner, std::move(pOptions), [=](float pEased) mutable { pSet(blend(pFrom, pTo, pEased)); });
    }

    /// Moves a value that lives as long as the owner, from what it is when the delay ends to exactly `pTarget`.
    template <class T>
    static Tween to(const Tracked& pOwner, T& pValue, std::type_identity_t<T> pTarget, TweenOptions pOptions) {
        return run(pOwner, std::move(pOptions), [&pValue, pTarget, from = pValue, begun = false](float pEased) mutable {
            if (!begun) from = pValue;
            begun = true;
            pValue = blend(from, pTarget, pEased);
        });
    }

    /// Hands `pSet` a trembling offset of at most `pStrength` on each axis, which ends at exactly zero. With `pFadeOut`
    /// it dies down on the way; without, it trembles at full strength to the last frame.
    static Tween shake(const Tracked& pOwner, Vec2 pStrength, std::function<void(Vec2)> pSet, TweenOptions pOptions,
                       bool pFadeOut = true);

    /// Hands `pSet` ever more of the text, in whole characters, and never half of a rich-text tag.
    static Tween type(const Tracked& pOwner, std::string pText, std::function<void(const std::string&)> pSet,
                      TweenOptions pOptions);

    /// What all of the above are made of: `pApply` gets the eased progress in every frame, and exactly 1 in the last.
    static Tween run(const Tracked& pOwner, TweenOptions pOptions, std::function<void(float)> pApply);

    bool isRunning() const;

    /// Leaves the value where it is, and does not complete.
    void kill();

    /// Jumps to the end and completes, now.
    void complete();

    /// Looks at every running tween: where thousands run, keep the `Tween` and kill that.
    static void killAll(const Tracked& pOwner);

    /// The frame's step.
    static void updateAll(float pElapsed);

    struct State;

private:
    template <class T>
    static T blend(const T& pFrom, const T& pTo, float pEased) {
        return pEased == 1 ? pTo : pFrom + (pTo - pFrom) * pEased;
    }

    Handle<State> state;
};
