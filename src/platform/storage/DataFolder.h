// The folder that holds the player's options, statistics, saved worlds and logs: $XDG_DATA_HOME/vellmora.
#pragma once

#include <string>
#include <string_view>

namespace DataFolder {

/// Without a closing slash. The folder is made by the first write into it.
const std::string& path();

/// The path of something inside: `path("saves/save7")`.
std::string path(std::string_view pName);

/// For tests and the scenario driver, before anything is loaded.
void setPath(std::string pPath);

} // namespace DataFolder
