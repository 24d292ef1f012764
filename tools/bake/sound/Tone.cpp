/*
 * Fills a buffer with one wave, bends its timbre, lays an envelope over it and scales the result
 * to a peak of 1. The raw wave comes from an oscillator or, for a plucked string, from a decaying
 * loop, and either may have any level, since later steps rescale it. Drive and filters come before
 * the envelope, so that whatever the filters leave ringing is still faded to zero at the end.
 * Scaling comes last because the envelope changes the peak.
 */
#include "bake/sound/Tone.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Kept below half the sample rate, where the filter's tangent would blow up. It also keeps an
// oscillator's step under one cycle, so a single subtraction wraps its phase.
constexpr float HIGHEST_PITCH = SAMPLE_RATE * 0.45f;
/// Glides are worked out once for this many samples.
constexpr size_t BLOCK = 16;

constexpr int SINE_STEPS = 4096;
const std::array<float, SINE_STEPS> SINE_TABLE = [] {
    std::array<float, SINE_STEPS> table;
    for (int i = 0; i < SINE_STEPS; ++i) table[i] = std::sin(2 * PI * i / SINE_STEPS);
    return table;
}();

// Takes cycles, not radians. The mask wraps whole turns and negative values alike: -0.25 becomes
// entry -1024, which masks to 3072, three quarters of a turn.
float sineOf(float pCycles) {
    return SINE_TABLE[static_cast<int>(pCycles * SINE_STEPS) & (SINE_STEPS - 1)];
}

float secondsAt(size_t pSample) {
    return static_cast<float>(pSample) / SAMPLE_RATE;
}

float fractionAt(size_t pSample, const Signal& pSignal) {
    return static_cast<float>(pSample) / static_cast<float>(pSignal.size());
}

/// A sawtooth with its jump rounded off, which would otherwise alias into a whine.
float sawAt(float pPhase, float pStep) {
    // Each correction acts only within one step of the jump. Right after it the ramp's -1 gains 1,
    // right before it the ramp's 1 loses 1, so both sides meet at 0.
    const float sinceJump = std::max(0.0f, 1 - pPhase / pStep);
    const float untilJump = std::max(0.0f, 1 - (1 - pPhase) / pStep);
    return 2 * pPhase - 1 + sinceJump * sinceJump - untilJump * untilJump;
}

class Oscillator {
public:
    Oscillator(const Tone& pTone, Random& pRandom) : tone(pTone), random(pRandom) {}

    /// `pStep` is the pitch in cycles a sample.
    float next(float pStep, float pFmIndex) {
        phase += pStep;
        if (phase >= 1) phase -= 1;
        switch (tone.wave) {
        case Wave::Sine: return sineOf(phase + modulation(pStep) * pFmIndex);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return sawAt(phase, pStep);
        // Two saws half a cycle apart cancel each other's ramp and leave a level: -0.5 - 0.5 = -1
        // at phase 0.25, and 1 at 0.75. The rounded jumps carry over.
        case Wave::Square: return sawAt(phase, pStep) - sawAt(phase < 0.5f ? phase + 0.5f : phase - 0.5f, pStep);
        // A leaky sum of noise that ignores the pitch. It can wander as far as 0.1 / 0.02 = 5 from
        // zero.
        case Wave::Rumble: return drift = drift * 0.98f + noise() * 0.1f;
        // Here the pitch sets how often a click falls, since a larger step lets more random values
        // through.
        case Wave::Crackle: return random.value() < pStep ? noise() : 0;
        default: return noise();
        }
    }

private:
    float noise() { return random.range(-1.0f, 1.0f); }

    float modulation(float pStep) {
        modulatorPhase += pStep * tone.fmRatio;
        if (modulatorPhase >= 1) modulatorPhase -= 1;
        // Dividing by a full turn makes the index count in radians: an index of 1 shifts the
        // carrier by at most 0.16 cycles.
        return sineOf(modulatorPhase) / (2 * PI);
    }

    const Tone& tone;
    Random& random;
    float phase = 0;
    float modulatorPhase = 0;
    float drift = 0;
};

void oscillate(Signal& pOut, const Tone& pTone, const Curve& pPitch, float pTranspose, Random& pRandom) {
    Oscillator oscillator(pTone, pRandom);
    float step = 0;
    float fmIndex = 0;
    for (size_t i = 0; i < pOut.size(); ++i) {
        // True for the first sample too, so the step is set before it is used.
        if (i % BLOCK == 0) {
            const float wobble = ratioOf(pTone.vibrato.depth * sineOf(pTone.vibrato.rate * secondsAt(i)));
            step = std::min(pPitch.at(fractionAt(i, pOut)) * pTranspose * wobble, HIGHEST_PITCH) / SAMPLE_RATE;
            if (!pTone.fmIndex.empty()) fmIndex = pTone.fmIndex.at(fractionAt(i, pOut));
        }
        pOut[i] = oscillator.next(step, fmIndex);
    }
}

/// A string: one period of a kinked, slightly rough shape goes round and round, and loses its edge on every turn.
void pluck(Signal& pOut, float pPitch, Random& pRandom) {
    constexpr float PLUCKED_AT = 0.18f;
    constexpr float DAMPING = 0.12f;
    // The limit keeps the period above two samples, which the loop below needs to stay inside the
    // string.
    const float period = SAMPLE_RATE / std::min(pPitch, HIGHEST_PITCH);
    const auto whole = static_cast<size_t>(period);
    const float part = period - static_cast<float>(whole);

    // The two extra samples are for the first reads, which reach back one sample beyond the period
    // and then one more for the softening.
    Signal string(whole + 2);
    for (size_t i = 0; i < string.size(); ++i) {
        string[i] = (fractionAt(i, string) < PLUCKED_AT ? 1.0f : 0.0f) + pRandom.range(-0.2f, 0.2f);
    }
    // The softening weights add up to 1, so a constant offset would never die away and has to be
    // taken out beforehand.
    const float offset = std::accumulate(string.begin() + 2, string.end(), 0.0f) / static_cast<float>(whole);
    for (float& sample : string) sample -= offset;

    const auto softened = [&](size_t pAt) {
        return string[pAt] * (1 - DAMPING) + (string[pAt - 1] + string[pAt + 1]) * (DAMPING / 2);
    };
    for (float& sample : pOut) {
        const size_t turnAgo = string.size() - whole;
        // Blending the delays of `whole` and `whole + 1` samples keeps the string in tune. A
        // period of 100.25 takes three quarters of the first and one quarter of the second.
        sample = softened(turnAgo) * (1 - part) + softened(turnAgo - 1) * part;
        string.push_back(sample);
    }
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast its frequency glides.
Signal filtered(Signal pSignal, Pass pPass, const Curve& pFrequency, float pResonance) {
    const float damping = 1 / pResonance;
    float slope = 0;
    float norm = 0;
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < pSignal.size(); ++i) {
        // A curve of one point is constant, so its costly tangent is worked out just once.
        if (i == 0 || (i % BLOCK == 0 && pFrequency.points.size() > 1)) {
            slope = std::tan(PI * std::min(pFrequency.at(fractionAt(i, pSignal)), HIGHEST_PITCH) / SAMPLE_RATE);
            norm = 1 / (1 + slope * (slope + damping));
        }
        // The tiny constant keeps the silence between crackles out of the slow denormal numbers.
        const float high = (pSignal[i] + 1e-15f - (damping + slope) * bandState - lowState) * norm;
        const float band = bandState + slope * high;
        const float low = lowState + slope * band;
        // Each state runs half a step ahead of its output, and the next sample's equation for
        // `high` relies on that.
        bandState = band + slope * high;
        lowState = low + slope * band;
        pSignal[i] = pPass == Pass::Low ? low : pPass == Pass::Band ? band : high;
    }
    return pSignal;
}

void normalise(Signal& pSignal) {
    const float peak = peakOf(pSignal);
    // Near silence is left alone rather than divided by almost nothing.
    if (peak > 1e-9f) scale(pSignal, 1 / peak);
}

void colour(Signal& pSignal, const Tone& pTone) {
    constexpr float FLAT = 0.707f;
    constexpr float LOWEST_HEARD = 30;
    if (pTone.drive > 0) {
        // Drive then bites equally on every wave, whatever its raw level.
        normalise(pSignal);
        for (float& sample : pSignal) sample = std::tanh(sample * pTone.drive);
    }
    if (!pTone.bands.empty()) {
        Signal sum;
        // The bands run side by side, each on the same unfiltered signal. Chained, they would
        // leave only what they have in common.
        for (const Curve& band : pTone.bands) mixInto(sum, filtered(pSignal, Pass::Band, band, pTone.resonance), 0, 1);
        pSignal = std::move(sum);
    }
    if (!pTone.lowPass.empty()) {
        // The resonance belongs to the bands if there are any, and the low pass then stays flat.
        pSignal = filtered(std::move(pSignal), Pass::Low, pTone.lowPass, pTone.bands.empty() ? pTone.resonance : FLAT);
    }
    if (!pTone.highPass.empty()) pSignal = filtered(std::move(pSignal), Pass::High, pTone.highPass, FLAT);
    // These two can hold slow swings too low to hear, which would use up the peak when the tone is
    // normalised.
    if (pTone.wave == Wave::Rumble || pTone.wave == Wave::Pluck)
        pSignal = filtered(std::move(pSignal), Pass::High, {{LOWEST_HEARD}}, FLAT);
}

float smoothRamp(float pFraction) {
    const float x = std::min(pFraction, 1.0f);
    return x * x * (3 - 2 * x);
}

/// Every tone rises from zero and returns to it, which is what keeps the sounds free of clicks.
void shape(Signal& pSignal, const Tone& pTone) {
    constexpr float LEFT_AFTER_DECAY = 0.01f;
    // The decay is the time to fall to a hundredth: with 0.5 seconds, the level is 0.01 after half
    // a second and 0.0001 after one. Zero holds the level.
    const float fall = pTone.decay > 0 ? std::pow(LEFT_AFTER_DECAY, 1 / (pTone.decay * SAMPLE_RATE)) : 1;
    const float riseRate = 1 / (pTone.attack * SAMPLE_RATE);
    const float releaseRate = 1 / (pTone.release * SAMPLE_RATE);
    float level = 1;
    for (size_t i = 0; i < pSignal.size(); ++i) {
        const float rise = static_cast<float>(i) * riseRate;
        // The decay waits until the attack is over.
        if (rise > 1) level *= fall;
        const float dip = pTone.tremolo.depth * (1 - sineOf(pTone.tremolo.rate * secondsAt(i))) / 2;
        // Reaches exactly 0 on the last sample. In a tone shorter than attack and release
        // together, the two ramps overlap and multiply.
        const float ending = static_cast<float>(pSignal.size() - 1 - i) * releaseRate;
        pSignal[i] *= level * smoothRamp(rise) * smoothRamp(ending) * (1 - dip);
    }
}

Tone::Wobble readWobble(RecipeLine& pLine, const std::string& pKey) {
    const auto [rate, depth] = pLine.pair(pKey);
    return {rate, depth};
}

} // namespace

std::optional<Wave> Tone::findWave(std::string_view pName) {
    // The order must match `Wave`, because the position found is cast to it: "saw" at 2 is
    // `Wave::Saw`.
    constexpr std::array NAMES{"sine", "triangle", "saw", "square", "pluck", "noise", "rumble", "crackle"};
    const auto name = std::find(NAMES.begin(), NAMES.end(), pName);
    if (name == NAMES.end()) return std::nullopt;
    return static_cast<Wave>(name - NAMES.begin());
}

Tone Tone::read(Wave pWave, RecipeLine& pLine) {
    Tone tone{.wave = pWave};
    tone.attack = pLine.number("attack", 0.003f, 0.0005f);
    tone.decay = pLine.number("decay", 0);
    tone.release = pLine.number("release", 0.02f, 0.002f);
    if (pWave == Wave::Sine) {
        tone.fmRatio = pLine.number("fm", 0);
        tone.fmIndex = pLine.curve("index");
    }
    tone.vibrato = readWobble(pLine, "vibrato");
    tone.tremolo = readWobble(pLine, "tremolo");
    tone.drive = pLine.number("drive", 0);
    tone.lowPass = pLine.curve("lp");
    tone.highPass = pLine.curve("hp");
    tone.bands = pLine.curves("bp");
    // Has to follow the reading of the bands, whose presence decides the default.
    tone.resonance = pLine.number("q", tone.bands.empty() ? 0.707f : 4, 0.1f);
    return tone;
}

Signal Tone::render(const Curve& pPitch, float pTranspose, float pSeconds, Random& pRandom) const {
    Signal signal(samplesIn(pSeconds));
    // A string takes its pitch from the start of the curve alone, so glides and vibrato have no
    // effect on it.
    if (wave == Wave::Pluck)
        pluck(signal, pPitch.at(0) * pTranspose, pRandom);
    else
        oscillate(signal, *this, pPitch, pTranspose, pRandom);
    colour(signal, *this);
    shape(signal, *this);
    normalise(signal);
    return signal;
}
