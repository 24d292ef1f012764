// The developers' pieces of the interface beside the debug window: the button that opens the window, which stays
// hidden until a hidden click counter asks for it, the frame-rate monitor, and the info panels.
#pragma once

#include "platform/core/Math.h"

#include <string_view>

class DebugTool;
class Widget;

namespace DeveloperTools {

/// Once for each interface, on the layer that stands on the map. The button opens below `pTop`, counted down from the
/// layer's top edge, so that it leaves the world summary in the corner uncovered.
void addTo(Widget& pHud, float pTop);

void showFrameRateMonitor(bool pShown);
bool isDebugButtonShown();

/// Makes the control the hidden counter: from the eleventh click after it was last enabled on, each click shows or
/// hides the button that opens the debug window.
void addClickCounter(Widget& pControl);

/// A new panel on that page, each one further to the right of the last.
DebugTool& createTool(std::string_view pPage);

} // namespace DeveloperTools
