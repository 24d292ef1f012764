#include "render/sound/Sfx.h"

#include "persistence/PlayerConfig.h"
#include "platform/audio/Audio.h"
#include "render/sound/SoundController.h"

namespace {

/// How much of an ambient sound is lost at the farthest zoom.
constexpr float ZOOM_FADE = 0.7f;

std::vector<SoundController> listAll;
std::unordered_map<uint64_t, SoundController*> dict;
float zoomVolume = 1;

SoundController* find(SoundId pName) {
    const auto entry = dict.find(pName.key);
    return entry == dict.end() ? nullptr : entry->second;
}

void request(SoundId pName, std::optional<Vec2> pPlace) {
    if (!PlayerConfig::switches.sound) return;
    SoundController* sound = find(pName);
    if (!sound || sound->isBlocked()) return;
    if (sound->isAmbient() && !PlayerConfig::switches.soundAmbient) return;
    sound->startTimeout();
    sound->play(pPlace, zoomVolume);
}

} // namespace

void Sfx::start() {
    dict.clear();
    listAll.clear();
    listAll.reserve(soundRules().size());
    for (const SoundRule& rule : soundRules()) dict[SoundId(rule.name).key] = &listAll.emplace_back(rule);
}

void Sfx::update(float pElapsed) {
    for (SoundController& sound : listAll) sound.update(pElapsed, zoomVolume);
}

void Sfx::setView(const View& pView) {
    // Before there is a world to measure, the camera has no zoom limit.
    const float zoomed = pView.orthographicSizeMax > 0 ? pView.orthographicSize / pView.orthographicSizeMax : 0;
    zoomVolume = clamp01(1 - ZOOM_FADE * zoomed);
    Audio::setListener(Vec3(pView.position, SoundController::LISTENER_HEIGHT));
}

void Sfx::play(SoundId pName) {
    request(pName, std::nullopt);
}

void Sfx::play(SoundId pName, float pX, float pY) {
    request(pName, Vec2(pX, pY));
}

void Sfx::timeout(SoundId pName) {
    if (!PlayerConfig::switches.sound) return;
    if (SoundController* sound = find(pName)) sound->startTimeout();
}

int Sfx::countPlaying(SoundId pName) {
    const SoundController* sound = find(pName);
    return sound ? sound->countPlaying() : 0;
}

float Sfx::volumeOf(SoundId pName, int pCopy) {
    const SoundController* sound = find(pName);
    return sound ? sound->volumeOf(pCopy) : 0;
}
