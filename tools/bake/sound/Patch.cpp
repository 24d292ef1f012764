/*
 * Turns recipe lines into layers and mixes them into one signal. A layer plays either a tone or an
 * instrument, which is itself a patch, so rendering descends through the instruments. A length of
 * 0 leaves the time to the caller, which `sustains` reports. Chance comes from the one Random
 * handed down, so the order of rendering decides what a note draws.
 */
#include "bake/sound/Patch.h"

#include "platform/core/Random.h"

#include <algorithm>

Patch::Patch(std::span<RecipeLine> pLines, const Instruments& pInstruments) {
    for (RecipeLine& line : pLines) layers.push_back(readLayer(line, pInstruments));
}

Patch::Layer Patch::readLayer(RecipeLine& pLine, const Instruments& pInstruments) {
    Layer layer;
    const std::string& name = pLine.word(0);
    const std::optional<Wave> wave = Tone::findWave(name);
    if (wave)
        layer.tone = Tone::read(*wave, pLine);
    else if (pInstruments.contains(name))
        layer.instrument = &pInstruments.at(name);
    else
        pLine.fail(fmt::format("'{}' is neither a wave nor an instrument", name));

    // An empty `wave` differs from both, so an instrument counts as pitched too and takes a second
    // word.
    const bool pitched = wave != Wave::Noise && wave != Wave::Rumble;
    if (pitched) layer.pitch = pLine.parseCurve(pLine.word(1));
    layer.length = pLine.number("len", layer.tone.decay > 0 ? layer.tone.attack + layer.tone.decay : 0);
    layer.start = pLine.number("at", 0);
    layer.gain = pLine.number("gain", 1);
    layer.notes = pLine.numbers("notes");
    if (layer.notes.empty()) layer.notes = {0};
    // By default the notes play once through; 'notes=0,4,7 repeat=5' plays 0, 4, 7, 0, 4.
    layer.repeats = pLine.integer("repeat", static_cast<int>(layer.notes.size()), 1, 200);
    layer.interval = pLine.number("every", 0);
    layer.fade = pLine.number("fade", 1);
    layer.scatter = pLine.number("scatter", 0);
    layer.detune = pLine.number("detune", 0);
    pLine.finish(pitched ? 2 : 1);
    return layer;
}

bool Patch::sustains() const {
    return std::any_of(layers.begin(), layers.end(), [](const Layer& pLayer) {
        return pLayer.length == 0 && (!pLayer.instrument || pLayer.instrument->sustains());
    });
}

Signal Patch::renderOnce(const Layer& pLayer, float pPitch, float pHeld, Random& pRandom) {
    const bool ownLength = pLayer.length > 0;
    if (pLayer.instrument) {
        // An instrument takes the first point of the pitch curve; the rest of a glide has no
        // effect on it.
        return pLayer.instrument->render(pLayer.pitch.at(0) * pPitch, ownLength ? pLayer.length : pHeld, pRandom);
    }
    // A held tone gets its release on top, while a length of its own is used as it is.
    return pLayer.tone.render(pLayer.pitch, pPitch, ownLength ? pLayer.length : pHeld + pLayer.tone.release, pRandom);
}

Signal Patch::render(float pPitch, float pHeld, Random& pRandom) const {
    Signal mix;
    for (const Layer& layer : layers) {
        float gain = layer.gain;
        for (int i = 0; i < layer.repeats; ++i) {
            const float late = pRandom.range(0.0f, layer.scatter);
            const float semitones = layer.notes[i % layer.notes.size()] + pRandom.range(-layer.detune, layer.detune);
            const size_t start = samplesIn(layer.start + layer.interval * static_cast<float>(i) + late);
            mixInto(mix, renderOnce(layer, pPitch * ratioOf(semitones), pHeld, pRandom), start, gain);
            gain *= layer.fade;
        }
    }
    return mix;
}

Mastering::Mastering(RecipeLine& pLine, float pDefaultLevel)
    : level(pLine.number("level", pDefaultLevel, -60, 0)), echo(pLine.pair("echo")), reverb(pLine.pair("reverb")) {
    // At 1 the logarithm that `addEcho` divides by is 0, and above 1 the repeats would grow.
    if (echo.second >= 1) pLine.fail("an echo must be quieter than its sound");
}

void Mastering::addRoom(Signal& pSignal) const {
    if (echo.first > 0) addEcho(pSignal, echo.first, echo.second);
    if (reverb.first > 0) addReverb(pSignal, reverb.first, reverb.second);
}
