/*
 * Runs one sound from request to silence. play picks an idle voice, loads the clips on first use
 * and draws pitch, volume and place; update then counts down the repeat block and refreshes
 * ambient voices from the view. The awake flag joins the two: play sets it, and update clears it
 * once no voice sounds.
 */
#include "render/sound/SoundController.h"

#include "platform/storage/Resources.h"
#include "world/Toolbox.h"

// The first voice comes on top of the copies, so a rule with 0 copies still has one.
SoundController::SoundController(const SoundRule& pRule)
    : rule(pRule), voices(1 + pRule.copies), places(voices.size()) {}

// Neither checks nor starts the repeat block; that is left to the caller.
void SoundController::play(std::optional<Vec2> pPlace, const Sfx::View& pView) {
    const auto idle =
        std::find_if(voices.begin(), voices.end(), [](const Voice& pVoice) { return !pVoice.isPlaying(); });
    if (idle == voices.end()) return;
    if (!clipsLoaded) loadClips();
    if (clips.empty()) return;

    const AudioClip& clip = *clips[Toolbox::soundRandom.range(0, countOf(clips))];
    const Playback playback = drawPlayback(pPlace, pView);
    idle->play(clip, playback);
    // Voices are reused, so the place of an earlier play must be overwritten, even with nothing.
    places[idle - voices.begin()] = playback.spatialBlend > 0 ? pPlace : std::nullopt;
    awake = true;
}

Playback SoundController::drawPlayback(std::optional<Vec2> pPlace, const Sfx::View& pView) const {
    Playback playback{.volume = rule.originVolume};
    playback.pitch += Toolbox::soundRandom.range(-rule.randomizePitch, rule.randomizePitch);
    if (!isAmbient()) return playback;

    // One on the map's edge starts at its full volume; the zoom catches up with it in the next frame.
    const bool onAnEdgeLine = pPlace && (pPlace->x == 0 || pPlace->y == 0);
    if (!onAnEdgeLine) playback.volume *= pView.zoomVolume();
    if (pPlace) {
        playback.spatialBlend = 1;
        playback.position = pView.heardFrom(*pPlace);
        playback.rolloffDistance = Sfx::LISTENER_HEIGHT;
    }
    return playback;
}

void SoundController::update(float pElapsed, const Sfx::View& pView) {
    // Counted down before the early return, since a silent sound can still be blocked.
    if (timeout > 0) timeout -= pElapsed;
    if (!awake) return;

    awake = false;
    for (size_t i = 0; i < voices.size(); ++i) {
        Voice& voice = voices[i];
        if (!voice.isPlaying()) {
            voice.stop();
            continue;
        }
        awake = true;
        if (!isAmbient()) continue;
        // Worked out from the rule each time, so that the zoom does not compound from frame to
        // frame.
        voice.setVolume(pView.zoomVolume() * rule.originVolume);
        if (places[i]) voice.setPosition(pView.heardFrom(*places[i]));
    }
}

float SoundController::volumeOf(int pCopy) const {
    if (pCopy < 0 || pCopy >= countOf(voices)) return 0;
    const Voice& voice = voices[pCopy];
    return voice.isPlaying() ? voice.volume() : 0;
}

int SoundController::countPlaying() const {
    int count = 0;
    for (const Voice& voice : voices) count += voice.isPlaying();
    return count;
}

// For "punch" this tries sounds/punch, then punch_2, punch_3 and so on, and stops at the first
// number that does not exist. The flag is set first, so a sound without clips is not looked up
// again.
void SoundController::loadClips() {
    clipsLoaded = true;
    std::string path = fmt::format("sounds/{}", rule.name);
    int take = 1;
    do {
        if (auto clip = AudioClip::load(path)) clips.push_back(std::move(clip));
        path = fmt::format("sounds/{}_{}", rule.name, ++take);
    } while (Resources::exists(path));
}
