#include "platform/system/Device.h"

#include "BuildSettings.h"
#include "platform/core/Log.h"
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
#include <optional>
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

/// An id is a line of some 32 hexadecimal digits. Whatever is much longer is no id, and is not read to its end.
constexpr size_t MAX_ID_FILE_SIZE = 4096;

/// The first line, or nothing for a file that is absent, unreadable or holds no line.
std::string idIn(const Files::Reading& pFile) {
    if (pFile.status != Files::Reading::Status::Read) return {};
    std::string id = pFile.bytes.substr(0, pFile.bytes.find('\n'));
    std::erase(id, '"');
    id.erase(0, id.find_first_not_of(" \t:="));
    return id;
}

std::string madeUpId() {
    Random random;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", random.bits());
    return id;
}

/// Empty where the system keeps none.
const std::string& systemId() {
    static const std::string id = [] {
        for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            if (std::string found = idIn(Files::tryRead(path, MAX_ID_FILE_SIZE)); !found.empty()) return found;
        }
        return std::string();
    }();
    return id;
}

struct MachineId {
    std::string id;
    bool stable = true;
};

/// Where the system keeps no id, as in many containers, the game makes one up and keeps it in its data folder.
MachineId findMachineId() {
    const std::string ownFile = DataFolder::path("deviceId");
    const Files::Reading own = Files::tryRead(ownFile, MAX_ID_FILE_SIZE);
    if (std::string id = idIn(own); !id.empty()) return {.id = std::move(id)};
    if (own.status == Files::Reading::Status::Unreadable) {
        // It may be the id that the player's options were enciphered with, so it is not replaced.
        const bool bySystem = !systemId().empty();
        Log::warning("The device identifier in {} cannot be read ({}): it is left alone, and this run goes by {}",
                     ownFile, own.error.message(), bySystem ? "the system's" : "one of its own");
        static const std::string runOnly = madeUpId();
        return {.id = bySystem ? systemId() : runOnly, .stable = false};
    }
    if (!systemId().empty()) return {.id = systemId()};
    std::string id = madeUpId();
    Files::write(ownFile, id);
    return {.id = std::move(id)};
}

/// Found once for each data folder, so that every file enciphered in a run has the same key.
const MachineId& machineId() {
    static std::string folder;
    static std::optional<MachineId> found;
    if (!found || folder != DataFolder::path()) {
        folder = DataFolder::path();
        found = findMachineId();
    }
    return *found;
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
    const std::string source = "vellmora:" + machineId().id;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(bytesOf(source), source.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + digest.size() / 2, ""));
}

Locale systemLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return {};
    return {.language = preferred->language, .country = preferred->country ? preferred->country : ""};
}

bool identifierIsStable() {
    return machineId().stable;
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
