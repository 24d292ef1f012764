#include "render/sound/Sfx.h"

#include "persistence/PlayerConfig.h"
#include "render/sound/SoundController.h"

namespace {

/// How much of an ambient sound is lost at the farthest zoom.
constexpr float ZOOM_FADE = 0.7f;
/// How far from straight ahead a sound at the screen's side edge is turned. A pair of speakers plays it about 6 dB
/// louder on that side: a clear lean, and the other ear still hears it at every zoom.
constexpr float EDGE_DEGREES = 15;

std::vector<SoundController> listAll;
std::unordered_map<uint64_t, SoundController*> dict;
Sfx::View view;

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
    sound->play(pPlace, view);
}

} // namespace

void Sfx::start() {
    dict.clear();
    listAll.clear();
    listAll.reserve(soundRules().size());
    for (const SoundRule& rule : soundRules()) dict[SoundId(rule.name).key] = &listAll.emplace_back(rule);
}

float Sfx::View::zoomVolume() const {
    // Before there is a world to measure, the camera has no zoom limit.
    const float zoomed = orthographicSizeMax > 0 ? orthographicSize / orthographicSizeMax : 0;
    return clamp01(1 - ZOOM_FADE * zoomed);
}

Vec3 Sfx::View::heardFrom(Vec2 pPlace) const {
    const Vec2 offset = pPlace - position;
    const float distance = glm::length(Vec3(offset, LISTENER_HEIGHT));
    const float halfWidth = orthographicSize * aspect;
    const float side = halfWidth > 0 ? glm::clamp(offset.x / halfWidth, -1.0f, 1.0f) : 0;
    const float angle = side * glm::radians(EDGE_DEGREES);
    return distance * Vec3(std::sin(angle), 0, -std::cos(angle));
}

void Sfx::update(float pElapsed) {
    for (SoundController& sound : listAll) sound.update(pElapsed, view);
}

void Sfx::setView(const View& pView) {
    view = pView;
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
