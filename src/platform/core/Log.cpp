/*
 * Counts errors, prints warnings and errors to standard error, and passes every message to the
 * registered listeners.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <vector>

namespace Log {
namespace {

constinit int errors = 0;

// Made on first use, so that even a static listener can register.
std::vector<Listener*>& listeners() {
    static std::vector<Listener*> list;
    return list;
}

} // namespace

void write(LogType pType, std::string_view pMessage) {
    if (pType == LogType::Error) ++errors;
    if (pType != LogType::Info) {
        const char* prefix = pType == LogType::Error ? "error: " : pType == LogType::Warning ? "warning: " : "";
        // A string_view need not end in a null character, so its length goes along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(pMessage.size()), pMessage.data());
    }
    // A callback must not add or remove listeners, which would upset this loop.
    for (Listener* listener : listeners()) listener->callback(pType, pMessage);
}

void writeFormatted(LogType pType, fmt::string_view pFormat, fmt::format_args pArguments) {
    write(pType, fmt::vformat(pFormat, pArguments));
}

int errorCount() {
    return errors;
}

Listener::Listener(Callback pCallback) : callback(std::move(pCallback)) {
    listeners().push_back(this);
}

Listener::~Listener() {
    std::erase(listeners(), this);
}

} // namespace Log
