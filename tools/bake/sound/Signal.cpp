/*
 * Mixes, loops, trims and levels sound in place, and adds echo and reverb. The effects lengthen
 * the signal to make room for their tails, so they must run before a tail is trimmed or wrapped.
 * Levelling comes last, since it alone limits the peak.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <array>

namespace {

constexpr float PEAK_LIMIT = 0.85f;
constexpr float INAUDIBLE = 0.002f;

/// The mean square of the loudest window. The ear, and a laptop's speakers, make little of the deep bass.
double loudestPower(const Signal& pSignal, size_t pWindow) {
    // `bass` follows the slow part of the signal; taking it away weakens what lies below about 115
    // Hz at this sample rate.
    constexpr float BASS_CUT = 0.03f;
    std::vector<float> recent(pWindow);
    size_t oldest = 0;
    float bass = 0;
    double sum = 0;
    double loudest = 0;
    for (const float sample : pSignal) {
        bass += BASS_CUT * (sample - bass) + 1e-20f;
        const float power = (sample - bass) * (sample - bass);
        // The ring of recent powers lets the sum follow the window without adding it up anew. A
        // sound shorter than the window is measured as if silence filled the rest.
        sum += power - recent[oldest];
        recent[oldest] = power;
        if (++oldest == pWindow) oldest = 0;
        loudest = std::max(loudest, sum);
    }
    return loudest / static_cast<double>(pWindow);
}

/// One path of the sound between the walls, which swallow the highs first.
struct Reflection {
    Signal line;
    size_t position = 0;
    float feedback = 0;
    float dulled = 0;

    float read() {
        // The tiny constant keeps a dying tail out of the denormal numbers, which are very slow.
        dulled += 0.6f * (line[position] - dulled) + 1e-20f;
        return dulled * feedback;
    }
    void write(float pSample) {
        line[position] = pSample;
        if (++position == line.size()) position = 0;
    }
};

} // namespace

void mixInto(Signal& pInto, const Signal& pFrom, size_t pStart, float pGain) {
    pInto.resize(std::max(pInto.size(), pStart + pFrom.size()));
    for (size_t i = 0; i < pFrom.size(); ++i) pInto[pStart + i] += pFrom[i] * pGain;
}

void wrapAround(Signal& pSignal, size_t pLength) {
    // A long tail may go round more than once: with a length of 100, sample 250 lands on 50.
    for (size_t i = pLength; i < pSignal.size(); ++i) pSignal[i % pLength] += pSignal[i];
    pSignal.resize(pLength);
}

void trimTail(Signal& pSignal) {
    const float floor = peakOf(pSignal) * INAUDIBLE;
    while (!pSignal.empty() && std::abs(pSignal.back()) < floor) pSignal.pop_back();
    const size_t fade = std::min(pSignal.size(), samplesIn(0.01));
    for (size_t i = 0; i < fade; ++i)
        pSignal[pSignal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

float peakOf(const Signal& pSignal) {
    float peak = 0;
    for (const float sample : pSignal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void scale(Signal& pSignal, float pGain) {
    for (float& sample : pSignal) sample *= pGain;
}

void addEcho(Signal& pSignal, float pDelay, float pFeedback) {
    const size_t delay = samplesIn(pDelay);
    // Repeats until the echo is inaudible: a feedback of 0.5 needs 9, as 0.5^9 is just under
    // 0.002.
    const auto repeats = static_cast<size_t>(std::ceil(std::log(INAUDIBLE) / std::log(pFeedback)));
    pSignal.resize(pSignal.size() + delay * repeats);
    // Going forwards, the earlier sample already holds its own echoes, so one pass makes the whole
    // series.
    for (size_t i = delay; i < pSignal.size(); ++i) pSignal[i] += pSignal[i - delay] * pFeedback + 1e-20f;
}

void addReverb(Signal& pSignal, float pWet, float pSeconds) {
    // Primes, so that the reflections never fall in step and ring.
    constexpr std::array DELAYS{443, 613, 797, 1013, 1301, 1637};
    std::array<Reflection, DELAYS.size()> paths;
    for (size_t i = 0; i < paths.size(); ++i) {
        paths[i].line.resize(DELAYS[i]);
        // Gives the paths a common decay, to a thousandth after `pSeconds`: for one second the
        // shortest path keeps about 0.88 a pass, the longest about 0.62.
        paths[i].feedback = std::pow(0.001f, DELAYS[i] / (pSeconds * SAMPLE_RATE));
    }

    pSignal.resize(pSignal.size() + samplesIn(pSeconds));
    for (float& sample : pSignal) {
        std::array<float, DELAYS.size()> heard;
        float sum = 0;
        for (size_t i = 0; i < paths.size(); ++i) sum += heard[i] = paths[i].read();
        // Every path feeds every other without loss.
        const float shared = sum * (2.0f / paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            paths[i].write(heard[(i + 1) % paths.size()] - shared + (i % 2 ? sample : -sample));
        }
        sample += shared * pWet * 1.5f;
    }
}

void matchLoudness(Signal& pSignal, float pDecibels, float pWindow) {
    const auto loudness = static_cast<float>(std::sqrt(loudestPower(pSignal, samplesIn(pWindow))));
    if (loudness == 0 || peakOf(pSignal) == 0) return;
    // At -21 dB, a loudness of 0.1 asks for a gain of about 0.89, but a peak of 1 allows no more
    // than 0.85.
    scale(pSignal, std::min(std::pow(10.0f, pDecibels / 20) / loudness, PEAK_LIMIT / peakOf(pSignal)));
}
