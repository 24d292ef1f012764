// A small seedable generator (PCG32). Unlike the standard distributions, its draws are the same everywhere.
#pragma once

#include <cstdint>

class Random {
public:
    /// Starts from the system's entropy.
    Random();
    explicit Random(uint64_t pSeed) { seed(pSeed); }

    void seed(uint64_t pSeed) {
        state = 0;
        bits();
        state += pSeed;
        bits();
    }

    uint32_t bits() {
        const uint64_t old = state;
        state = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto mixed = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<uint32_t>(old >> 59);
        return mixed >> rotation | mixed << (-rotation & 31);
    }

    /// From `pMin` towards `pMax`, which is left out; `pMin` when the two are equal.
    int range(int pMin, int pMax) {
        const int64_t span = int64_t{pMax} - pMin;
        return static_cast<int>(pMin + span * int64_t{bits() >> 1} / (int64_t{1} << 31));
    }

    /// Both ends included.
    float range(float pMin, float pMax) { return pMin + (pMax - pMin) * value(); }

    /// From 0 to 1, both included.
    float value() { return static_cast<float>(bits() >> 8) / 0xFFFFFF; }

private:
    uint64_t state = 0;
};
