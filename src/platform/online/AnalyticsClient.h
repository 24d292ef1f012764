// Counts of what players do, sent to the game's analytics service as they happen, whether or not the rest of the
// online services have started. The user properties set so far go along with every event. With no address nothing is
// sent.
#pragma once

#include <string_view>

namespace AnalyticsClient {

void setAddress(std::string_view pAddress);

/// A parameter without a name is left out.
void logEvent(std::string_view pName, std::string_view pParameterName = {}, std::string_view pParameterValue = {});
/// The service's own event for a player who starts playing.
void logLogin();
void setUserProperty(std::string_view pName, std::string_view pValue);

} // namespace AnalyticsClient
