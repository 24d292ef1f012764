// The player's account, as the account service last reported it, and the form of an e-mail address.
#pragma once

#include "platform/online/AccountClient.h"

#include <optional>
#include <string>
#include <string_view>

namespace Auth {

/// The user last seen by `AuthStateChanged`.
inline std::optional<AccountClient::User> user;
inline bool isLoggedIn = false;
inline std::string displayName;
inline std::string emailAddress;
inline bool initialized = false;

/// Follows the account service from now on; only the first call does anything.
void initializeAuth();
void AuthStateChanged();
void signOut();

/// One plain address, nothing around it, with a domain that ends in two letters or more.
bool isValidEmail(std::string_view pEmail);

} // namespace Auth
