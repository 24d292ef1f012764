// The run's log. Errors go to standard error; plain lines only to listeners, unless they are echoed.
#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

enum class LogType { Info, Warning, Error };

namespace Log {

void write(LogType pType, std::string_view pMessage);
void writeFormatted(LogType pType, fmt::string_view pFormat, fmt::format_args pArguments);

template <class... Args>
void info(fmt::format_string<Args...> pFormat, Args&&... pArguments) {
    writeFormatted(LogType::Info, pFormat, fmt::make_format_args(pArguments...));
}

template <class... Args>
void warning(fmt::format_string<Args...> pFormat, Args&&... pArguments) {
    writeFormatted(LogType::Warning, pFormat, fmt::make_format_args(pArguments...));
}

template <class... Args>
void error(fmt::format_string<Args...> pFormat, Args&&... pArguments) {
    writeFormatted(LogType::Error, pFormat, fmt::make_format_args(pArguments...));
}

/// How many errors this run has logged.
int errorCount();

/// Hears every line for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(LogType, std::string_view)>;

    explicit Listener(Callback pCallback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void write(LogType, std::string_view);
    Callback callback;
};

} // namespace Log
