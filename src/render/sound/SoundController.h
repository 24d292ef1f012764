// One sound effect at run time: its clips, the voices that may play it, and its repeat block.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "render/sound/Sfx.h"
#include "render/sound/SoundRules.h"

#include <memory>
#include <optional>
#include <vector>

class SoundController {
public:
    explicit SoundController(const SoundRule& pRule);

    bool isAmbient() const { return rule.ambientSound; }
    bool isBlocked() const { return timeout > 0; }
    void startTimeout() { timeout = rule.timeoutInterval; }

    /// Starts an idle voice, if there is one.
    void play(std::optional<Vec2> pPlace, const Sfx::View& pView);
    /// An ambient sound follows the view while it is heard.
    void update(float pElapsed, const Sfx::View& pView);

    int countPlaying() const;
    /// Of the first voice with 0, the template, and of those that join it; 0 for one that is silent.
    float volumeOf(int pCopy) const;

private:
    void loadClips();
    Playback drawPlayback(std::optional<Vec2> pPlace, const Sfx::View& pView) const;

    const SoundRule& rule;
    float timeout = 0;
    bool clipsLoaded = false;
    /// Whether any voice may still be sounding. Most sounds are silent most of the time.
    bool awake = false;
    std::vector<std::unique_ptr<AudioClip>> clips;
    std::vector<Voice> voices;
    /// Where on the map each voice's sound is, if anywhere.
    std::vector<std::optional<Vec2>> places;
};
