// Loops of one tempo, key and length that fade in and out over one another, and stay in step.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "render/sound/MusicRules.h"

#include <deque>

struct MusicLayer {
    MusicLayer(const MusicRule& pRule, std::unique_ptr<AudioClip> pClip) : rule(pRule), clip(std::move(pClip)) {}

    const MusicRule& rule;
    std::unique_ptr<AudioClip> clip;
    Voice voice;
    /// Fading in or at full volume. An active layer that is not playing is fading out.
    bool isPlaying = false;
};

class MusicPlayBox {
public:
    /// Loads the layer's clip. A layer without one is left out.
    void add(const MusicRule& pRule);

    /// With no counters, everything fades out.
    void update(float pElapsed, const MusicCounters* pCounters);

    /// The play position that the layers share, in seconds. It waits while none is heard.
    float currentTime = 0;
    /// The layers being heard, in the order in which they joined.
    std::vector<MusicLayer*> active;

private:
    void play(MusicLayer& pLayer);
    void fade(MusicLayer& pLayer, float pElapsed);

    std::deque<MusicLayer> layers;
};
