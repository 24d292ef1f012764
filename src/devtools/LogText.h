// The trace hook: costly steps report their start ("st") and end ("en") here, and single events an empty state. It
// records nothing; it is the one place for a breakpoint or a profiler's marker.
#pragma once

#include "platform/storage/DataFolder.h"

#include <string>
#include <string_view>

namespace LogText {

inline void log(std::string_view /*pEvent*/, std::string_view /*pInfo*/ = {}, std::string_view /*pState*/ = {}) {}

/// Where a run's traces would go, were they kept.
inline std::string getPath() {
    return DataFolder::path("vm_runtime.log");
}

} // namespace LogText
