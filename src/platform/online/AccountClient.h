// The players' accounts: signing in with an e-mail address and a password, signing out, and mails that reset a
// password. The signed-in user is kept for the run, never on disk. With no address every request fails, sending
// nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace AccountClient {

struct User {
    std::string id;
    std::string displayName;
    std::string email;
    bool verified = false;
};

/// The service's own numbered reasons.
enum class ErrorCode {
    UserDisabled = 5,
    EmailAlreadyInUse = 8,
    InvalidEmail = 11,
    UserNotFound = 14,
    WeakPassword = 23,
    MissingEmail = 37,
    MissingPassword = 38,
};

struct ServiceError {
    int code = 0;
    std::string message;
};

struct Outcome {
    bool succeeded = false;
    /// Why it failed, as the service put it; nothing when the service never said.
    std::optional<ServiceError> serviceError;
    /// Always set on a failure.
    std::string failure;
};

using Callback = std::function<void(const Outcome&)>;

void setAddress(std::string pAddress);

const User* currentUser();
/// Called after every sign-in and sign-out.
void setStateListener(std::function<void()> pListener);

/// The password goes into the request and nowhere else.
void signIn(const std::string& pEmail, const std::string& pPassword, Callback pCallback);
void signOut();
void sendPasswordResetEmail(const std::string& pEmail, Callback pCallback);

} // namespace AccountClient
