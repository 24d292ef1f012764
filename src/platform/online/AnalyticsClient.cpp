#include "platform/online/AnalyticsClient.h"

#include "BuildSettings.h"
#include "platform/online/Http.h"

#include <nlohmann/json.hpp>

namespace AnalyticsClient {
namespace {

constexpr std::string_view LOGIN_EVENT = "login";

std::string serviceAddress{BuildSettings::ANALYTICS_ADDRESS};
nlohmann::json properties = nlohmann::json::object();

} // namespace

void setAddress(std::string_view pAddress) {
    serviceAddress = pAddress;
    while (serviceAddress.ends_with('/')) serviceAddress.pop_back();
}

void logEvent(std::string_view pName, std::string_view pParameterName, std::string_view pParameterValue) {
    if (serviceAddress.empty()) return;
    nlohmann::json parameters = nlohmann::json::object();
    if (!pParameterName.empty()) parameters[std::string(pParameterName)] = pParameterValue;
    const nlohmann::json event{{"name", pName}, {"parameters", parameters}, {"properties", properties}};
    // Undelivered events are the service's loss, not the player's trouble.
    Http::send(Http::Method::Post, serviceAddress + "/events", event.dump(), [](const Http::Response&) {});
}

void logLogin() {
    logEvent(LOGIN_EVENT);
}

void setUserProperty(std::string_view pName, std::string_view pValue) {
    properties[std::string(pName)] = pValue;
}

} // namespace AnalyticsClient
