// Signing in by user name: the server's worker, asked through the login queue, gives the account's e-mail address,
// with which the account service is then asked.
#pragma once

#include <functional>
#include <string>

namespace Login {

/// (the e-mail address, "") on success, else ("", why not).
using Callback = std::function<void(const std::string& pEmail, const std::string& pErrorReason)>;

void GetEmailForUsername(const std::string& pUsername, const std::string& pPassword, Callback pCallback);
std::string createLoginQueueItemAsJSON(const std::string& pUsername, const std::string& pPassword);
std::string getRoundedTimestamp();
void UnsubscribeLoginQueueListener();

} // namespace Login
