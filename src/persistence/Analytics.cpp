#include "persistence/Analytics.h"

#include "world/Config.h"

namespace Analytics {

void LogEvent([[maybe_unused]] std::string_view pName, [[maybe_unused]] std::string_view pParameterName,
              [[maybe_unused]] std::string_view pParameterValue) {
    if (Config::isComputer) return;
    // TODO(AnalyticsClient::logEvent): send pName, with the parameter if it has a name
}

void trackWindow(std::string_view pScreenId) {
    LogEvent("open_window", "window_id", pScreenId);
}

} // namespace Analytics
