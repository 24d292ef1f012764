// New accounts, asked of the server's worker through the registration queue.
#pragma once

#include <functional>
#include <string>

namespace Register {

/// "" on success, else why not.
using Callback = std::function<void(const std::string& pErrorReason)>;

void RegisterNewAccount(const std::string& pUsername, const std::string& pPassword, const std::string& pEmail,
                        Callback pCallback);
std::string createRegisterQueueItemAsJSON(const std::string& pUsername, const std::string& pPassword,
                                          const std::string& pEmail);
std::string getRoundedTimestamp();
void UnsubscribeRegisterQueueListener();
/// The key of the latest request; empty before the first.

} // namespace Register
