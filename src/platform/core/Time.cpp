/*
 * Measures time from the moment `START` is initialized, on a clock that never runs backwards.
 */
#include "platform/core/Time.h"

#include <chrono>

namespace {

const auto START = std::chrono::steady_clock::now();

} // namespace

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - START).count();
}
