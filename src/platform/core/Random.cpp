/*
 * Seeds a generator with 64 bits from two 32-bit draws.
 */
#include "platform/core/Random.h"

#include <random>

Random::Random() {
    std::random_device entropy;
    const uint64_t high = entropy();
    seed(high << 32 | entropy());
}
