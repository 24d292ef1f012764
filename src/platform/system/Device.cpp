#include "platform/system/Device.h"

#include "BuildSettings.h"
#include "platform/core/Random.h"
#include "platform/storage/Bytes.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <SDL.h>
#include <array>
#include <clocale>
#include <ctime>
#include <execinfo.h>
#include <fmt/format.h>
#include <fstream>
#include <langinfo.h>
#include <malloc.h>
#include <memory>
#include <openssl/sha.h>
#include <sys/utsname.h>

namespace Device {
namespace {

constexpr int MAX_STACK_FRAMES = 32;

/// The rest of the first line that begins with `pLabel`, in one of the system's own text files.
std::string systemValue(const std::string& pPath, std::string_view pLabel = {}) {
    std::ifstream file(pPath);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(pLabel)) continue;
        std::erase(line, '"');
        line.erase(0, line.find_first_not_of(" \t:=", pLabel.size()));
        return line;
    }
    return {};
}

/// Where the system keeps no id, as in many containers, the game makes one up and keeps it.
std::string machineId() {
    const std::string ownFile = DataFolder::path("deviceId");
    for (const char* path : {ownFile.c_str(), "/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::string id = systemValue(path); !id.empty()) return id;
    }
    Random random;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", random.bits());
    Files::write(ownFile, id);
    return id;
}

} // namespace

Platform platform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Linux") return Platform::Linux;
    if (name == "Windows") return Platform::Windows;
    if (name == "Mac OS X") return Platform::Mac;
    if (name == "Android") return Platform::Android;
    if (name == "iOS") return Platform::Ios;
    return Platform::Unknown;
}

std::string uniqueIdentifier() {
    const std::string source = "vellmora:" + machineId();
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(bytesOf(source), source.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + digest.size() / 2, ""));
}

Locale systemLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return {};
    return {.language = preferred->language, .country = preferred->country ? preferred->country : ""};
}

std::string localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);

    // A locale of its own, because the process's must keep writing numbers with a point.
    locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (!locale) locale = newlocale(LC_TIME_MASK, "C", nullptr);
    std::string date(64, '\0');
    date.resize(strftime_l(date.data(), date.size(), nl_langinfo_l(D_FMT, locale), &today, locale));
    freelocale(locale);
    return date;
}

std::string_view applicationVersion() {
    return BuildSettings::VERSION;
}

bool isDevelopmentBuild() {
    return BuildSettings::DEVELOPMENT_BUILD;
}

std::string_view installerName() {
    return BuildSettings::INSTALLER_NAME;
}

Description describe() {
    utsname system{};
    uname(&system);
    const auto heap = mallinfo2();
    const bool handheld = platform() == Platform::Android || platform() == Platform::Ios;
    return {
        .operatingSystemFamily = SDL_GetPlatform(),
        .operatingSystem = fmt::format("{} {} {} {}", system.sysname, system.release,
                                       systemValue("/etc/os-release", "PRETTY_NAME"), system.machine),
        .model = systemValue("/sys/class/dmi/id/product_name"),
        .name = system.nodename,
        .type = handheld ? "Handheld" : "Desktop",
        .processor = systemValue("/proc/cpuinfo", "model name"),
        .memoryMegabytes = SDL_GetSystemRAM(),
        .heapBytes = heap.uordblks + heap.hblkhd,
    };
}

std::string stackTrace() {
    std::array<void*, MAX_STACK_FRAMES> frames;
    const int count = backtrace(frames.data(), MAX_STACK_FRAMES);
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), std::free);
    if (!lines || count == 0) return {};
    return fmt::format("{}", fmt::join(lines.get() + 1, lines.get() + count, "\n"));
}

} // namespace Device
