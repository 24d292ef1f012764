// Tones layered and repeated into a whole sound, or into one note of an instrument.
#pragma once

#include "bake/sound/Tone.h"

#include <span>

class Patch;
using Instruments = std::map<std::string, Patch>;

class Patch {
public:
    /// One layer a line. A layer may play any instrument defined so far.
    Patch(std::span<RecipeLine> pLines, const Instruments& pInstruments);

    /// `pPitch` multiplies the pitch of every layer; `pHeld` is how long those with no length of their own last.
    Signal render(float pPitch, float pHeld, Random& pRandom) const;

    /// Whether it matters how long a note is held. Bells and drums just ring out.
    bool sustains() const;

private:
    struct Layer {
        Tone tone;
        const Patch* instrument = nullptr;
        Curve pitch{{1}};
        /// 0 for as long as the note is held.
        float length = 0;
        float start = 0;
        float gain = 1;
        /// The semitones of its repeats, which go round if there are more repeats.
        std::vector<float> notes;
        int repeats = 1;
        float interval = 0;
        float fade = 1;
        float scatter = 0;
        float detune = 0;
    };

    static Layer readLayer(RecipeLine& pLine, const Instruments& pInstruments);
    static Signal renderOnce(const Layer& pLayer, float pPitch, float pHeld, Random& pRandom);

    std::vector<Layer> layers;
};

/// What is done to a finished mix: the room that it is heard in, and its loudness.
struct Mastering {
    Mastering(RecipeLine& pLine, float pDefaultLevel);
    void addRoom(Signal& pSignal) const;

    float level;
    std::pair<float, float> echo;
    std::pair<float, float> reverb;
};
