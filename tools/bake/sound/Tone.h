// The synthesiser's one voice: a wave, through filters, under an envelope.
#pragma once

#include "bake/sound/RecipeLine.h"
#include "bake/sound/Signal.h"

#include <optional>

class Random;

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Crackle };

struct Tone {
    /// A slow wobble, in cycles a second.
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    static std::optional<Wave> findWave(std::string_view pName);
    static Tone read(Wave pWave, RecipeLine& pLine);

    /// With a peak of 1. `pPitch` is multiplied by `pTranspose`.
    Signal render(const Curve& pPitch, float pTranspose, float pSeconds, Random& pRandom) const;

    Wave wave = Wave::Sine;
    float attack = 0;
    float decay = 0;
    float release = 0;
    float fmRatio = 0;
    Curve fmIndex;
    Wobble vibrato;
    Wobble tremolo;
    float drive = 0;
    Curve lowPass;
    Curve highPass;
    std::vector<Curve> bands;
    float resonance = 0;
};
