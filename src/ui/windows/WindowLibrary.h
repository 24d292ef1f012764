// Every window of the game, by screen id. Each is built by one function, when it is first asked for.
#pragma once

#include <string_view>

class ScrollWindow;

namespace WindowLibrary {

/// Nothing while no interface exists. An unknown id gives nothing too, and is noted as missing.
ScrollWindow* get(std::string_view pScreenId);

} // namespace WindowLibrary
