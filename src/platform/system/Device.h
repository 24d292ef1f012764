// What the game asks about the machine that it runs on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Device {

enum class Platform { Linux, Windows, Mac, Android, Ios, Unknown };
Platform platform();

/// The same in every run on this machine, and of no use for recognising the machine elsewhere.
std::string uniqueIdentifier();

/// False when the game's own record of the id is there but cannot be read. This run then goes by another id, and what
/// earlier runs enciphered with theirs may not open: it is not damaged for that.
bool identifierIsStable();

/// ISO codes, as in "pt" and "BR"; empty where the system names none.
struct Locale {
    std::string language;
    std::string country;
};
Locale systemLocale();

/// Today, in the short form of the player's locale.
std::string localDate();

std::string_view applicationVersion();

/// Any build but a release.
bool isDevelopmentBuild();

/// The store or package that this build is made for; empty for none.
std::string_view installerName();

/// For error reports.
struct Description {
    std::string operatingSystemFamily;
    std::string operatingSystem;
    std::string model;
    std::string name;
    std::string type;
    std::string processor;
    int memoryMegabytes = 0;
    size_t heapBytes = 0;
};
Description describe();

/// Filled in when the window opens; 0 for what the display cannot tell.
struct Graphics {
    int deviceId = 0;
    int memoryMegabytes = 0;
    int maxTextureSize = 0;
};
inline Graphics graphics;

/// The callers of this function, one a line, as offsets for addr2line.
std::string stackTrace();

} // namespace Device
