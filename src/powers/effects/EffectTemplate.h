// How the effects of one pool look and behave.
#pragma once

#include "powers/effects/BaseEffect.h"
#include "render/SortingLayer.h"

#include <memory>
#include <string_view>

enum class EffectPlayback : uint8_t {
    /// The effect ends with its animation.
    Once,
    /// The effect ends itself.
    Looped,
};

template <class T>
std::unique_ptr<BaseEffect> makeEffect() {
    return std::make_unique<T>();
}

struct EffectTemplate {
    /// Its frames are the sheet "effects/" and this id, unless `hasOwnFrames` is cleared.
    std::string_view id;
    std::unique_ptr<BaseEffect> (*make)() = makeEffect<BaseEffect>;
    /// `spawnAt` refuses once more than this many are showing.
    int objectLimit = 300;
    /// A frame is shown for this long, rounded up to whole steps, and one step more.
    float frameTime = 0.05f;
    EffectPlayback playback = EffectPlayback::Once;
    /// One pixel of the art in tiles, at a scale of 1.
    float pixelSize = 1;
    int16_t layer = SortingLayer::Effects;
    int16_t order = 0;
    bool autoYZ = false;
    bool hasOwnFrames = true;
};
