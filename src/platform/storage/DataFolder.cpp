#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <fmt/core.h>

namespace DataFolder {
namespace {

std::string usersFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/vellmora", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/vellmora", home ? home : ".");
}

std::string& folder() {
    static std::string chosen = usersFolder();
    return chosen;
}

} // namespace

const std::string& path() {
    return folder();
}

std::string path(std::string_view pName) {
    return fmt::format("{}/{}", folder(), pName);
}

void setPath(std::string pPath) {
    folder() = std::move(pPath);
}

} // namespace DataFolder
