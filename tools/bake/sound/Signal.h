// Sound as the synthesiser handles it: one channel of floats.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

/// Enough for warm, round sounds, at half the time and space of a full-range rate.
constexpr int SAMPLE_RATE = 24000;

using Signal = std::vector<float>;

inline size_t samplesIn(double pSeconds) {
    return static_cast<size_t>(std::lround(pSeconds * SAMPLE_RATE));
}

inline float ratioOf(float pSemitones) {
    return std::exp2(pSemitones / 12);
}

/// Adds `pFrom` from sample `pStart` on, growing `pInto` to fit.
void mixInto(Signal& pInto, const Signal& pFrom, size_t pStart, float pGain);

/// Cuts a loop to its length; what rings on past the end is heard again at the start.
void wrapAround(Signal& pSignal, size_t pLength);

/// Drops a tail that nobody could hear, and brings what is left smoothly to zero.
void trimTail(Signal& pSignal);

float peakOf(const Signal& pSignal);
void scale(Signal& pSignal, float pGain);

void addEcho(Signal& pSignal, float pDelay, float pFeedback);
/// The room falls silent after `pSeconds`.
void addReverb(Signal& pSignal, float pWet, float pSeconds);

/// Brings the loudest stretch of `pWindow` seconds to that level, or as near as it can get without clipping.
void matchLoudness(Signal& pSignal, float pDecibels, float pWindow);
