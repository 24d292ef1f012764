// The one way by which the game reports events to the analytics service. A computer sends none.
#pragma once

#include <string_view>

namespace Analytics {

void LogEvent(std::string_view pName, std::string_view pParameterName = {}, std::string_view pParameterValue = {});
void trackWindow(std::string_view pScreenId);

} // namespace Analytics
