#include "render/sound/MusicPlayBox.h"

constexpr float FADE_SECONDS = 1;

void MusicPlayBox::add(const MusicRule& pRule) {
    if (auto clip = AudioClip::load("music/" + pRule.id)) layers.emplace_back(pRule, std::move(clip));
}

void MusicPlayBox::update(float pElapsed, const MusicCounters* pCounters) {
    if (!active.empty()) currentTime = active.front()->voice.time();
    for (MusicLayer& layer : layers) {
        const bool wanted = pCounters && layer.rule.shouldPlay(*pCounters);
        if (!wanted) layer.isPlaying = false;
        // One that is wanted again while it fades out finishes its fade first.
        if (wanted && !layer.voice.isPlaying()) play(layer);
        if (layer.voice.isPlaying()) fade(layer, pElapsed);
    }
}

void MusicPlayBox::play(MusicLayer& pLayer) {
    pLayer.isPlaying = true;
    pLayer.voice.play(*pLayer.clip, {.volume = 0, .loop = true, .startTime = currentTime});
    // It is still listed if an unplugged device cut it off.
    std::erase(active, &pLayer);
    active.push_back(&pLayer);
}

void MusicPlayBox::fade(MusicLayer& pLayer, float pElapsed) {
    const float change = pElapsed / FADE_SECONDS;
    pLayer.voice.setVolume(pLayer.voice.volume() + (pLayer.isPlaying ? change : -change));
    if (pLayer.isPlaying || pLayer.voice.volume() > 0) return;
    pLayer.voice.stop();
    std::erase(active, &pLayer);
}
