#include "platform/online/AccountClient.h"

#include "BuildSettings.h"
#include "platform/online/AnswerJson.h"
#include "platform/online/Http.h"

namespace AccountClient {
namespace {

std::string serviceAddress{BuildSettings::ACCOUNT_ADDRESS};
std::optional<User> user;
std::function<void()> stateListener;

void changeUser(std::optional<User> pUser) {
    user = std::move(pUser);
    if (stateListener) stateListener();
}

std::string textAt(const nlohmann::json& pObject, const char* pKey) {
    const auto found = pObject.find(pKey);
    return found != pObject.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// A failure of the service's own kind carries {"code": number, "message": text}.
Outcome failureOf(const Http::Response& pResponse) {
    Outcome outcome{.failure = pResponse.error};
    if (outcome.failure.empty()) outcome.failure = fmt::format("the server answered {}", pResponse.status);
    const nlohmann::json answer = AnswerJson::parse(pResponse.body).value;
    if (pResponse.error.empty() && answer.is_object() && answer.contains("code") && answer["code"].is_number_integer())
        outcome.serviceError = ServiceError{.code = answer["code"].get<int>(), .message = textAt(answer, "message")};
    if (outcome.serviceError && !outcome.serviceError->message.empty()) outcome.failure = outcome.serviceError->message;
    return outcome;
}

void post(std::string_view pPath, const nlohmann::json& pRequest,
          std::function<void(const Http::Response&)> pOnAnswer) {
    if (serviceAddress.empty()) {
        // Answered at the next update, as a server would be.
        Http::send(Http::Method::Post, {}, {}, [onAnswer = std::move(pOnAnswer)](const Http::Response&) {
            onAnswer({.error = "no account service in this build"});
        });
        return;
    }
    Http::send(Http::Method::Post, fmt::format("{}/{}", serviceAddress, pPath), pRequest.dump(), std::move(pOnAnswer));
}

} // namespace

void setAddress(std::string pAddress) {
    while (pAddress.ends_with('/')) pAddress.pop_back();
    serviceAddress = std::move(pAddress);
}

const User* currentUser() {
    return user ? &*user : nullptr;
}

void setStateListener(std::function<void()> pListener) {
    stateListener = std::move(pListener);
}

void signIn(const std::string& pEmail, const std::string& pPassword, Callback pCallback) {
    post("sign_in", {{"email", pEmail}, {"password", pPassword}},
         [callback = std::move(pCallback)](const Http::Response& pResponse) {
             if (!pResponse.succeeded()) return callback(failureOf(pResponse));
             const AnswerJson::Parsed parsed = AnswerJson::parse(pResponse.body);
             if (!parsed.error.empty()) return callback({.failure = parsed.error});
             const nlohmann::json& answer = parsed.value;
             if (!answer.is_object() || textAt(answer, "id").empty())
                 return callback({.failure = "the account service gave no user"});
             const auto verified = answer.find("verified");
             changeUser(User{.id = textAt(answer, "id"),
                             .displayName = textAt(answer, "displayName"),
                             .email = textAt(answer, "email"),
                             .verified = verified != answer.end() && verified->is_boolean() && verified->get<bool>()});
             callback({.succeeded = true});
         });
}

void signOut() {
    if (user) changeUser(std::nullopt);
}

void sendPasswordResetEmail(const std::string& pEmail, Callback pCallback) {
    post("password_reset", {{"email", pEmail}}, [callback = std::move(pCallback)](const Http::Response& pResponse) {
        callback(pResponse.succeeded() ? Outcome{.succeeded = true} : failureOf(pResponse));
    });
}

} // namespace AccountClient
