/*
 * Passes events to the client unless the game runs on a computer; `trackWindow` goes through
 * `LogEvent`, so the same check covers it.
 */
#include "persistence/Analytics.h"

#include "platform/online/AnalyticsClient.h"
#include "world/Config.h"

namespace Analytics {

void LogEvent(std::string_view pName, std::string_view pParameterName, std::string_view pParameterValue) {
    if (Config::isComputer) return;
    AnalyticsClient::logEvent(pName, pParameterName, pParameterValue);
}

void trackWindow(std::string_view pScreenId) {
    LogEvent("open_window", "window_id", pScreenId);
}

} // namespace Analytics
