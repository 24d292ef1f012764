// Web requests that never hold up a frame. Transfers advance while `update` runs, once a frame, and their answers are
// handed over there, on the main thread. Only https with a verified certificate goes out; plain http reaches this
// machine alone.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Http {

enum class Method { Get, Put, Post };

struct Response {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty when the server answered, whatever it answered.
    std::string error;

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

using Callback = std::function<void(const Response&)>;

/// A server that takes longer than this is given up on.
constexpr long TIME_LIMIT_MS = 15000;
/// The largest real answer, a queue item with the worker's texts in it, is well under a kilobyte. A longer one is
/// rubbish, and fails: its transfer stops there, so that no more of it is ever held.
constexpr size_t MAX_ANSWER_BYTES = 64 << 10;

/// Answers, later, in `update`. An address that may not be reached fails there too, having sent nothing.
void send(Method pMethod, const std::string& pAddress, std::string pBody, Callback pCallback);

/// An https address, or an http one on this machine.
bool mayReach(const std::string& pAddress);

void update();

inline constexpr std::string_view DEPENDENCIES_AVAILABLE = "available";
/// Whether the network library started, with secure connections; answered in `update` by DEPENDENCIES_AVAILABLE or
/// what is missing.
void checkDependencies(std::function<void(std::string_view)> pCallback);

/// Connections begun in this run.
int transfersStarted();

} // namespace Http
