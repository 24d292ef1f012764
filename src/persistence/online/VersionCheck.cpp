#include "persistence/online/VersionCheck.h"

#include "platform/core/Log.h"
#include "platform/online/Database.h"
#include "platform/system/Device.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

using VersionNumbers = std::array<unsigned long, 3>;

/// Nothing unless it is three whole numbers between dots.
std::optional<VersionNumbers> numbersOf(std::string_view pVersion) {
    VersionNumbers numbers{};
    for (size_t part = 0; part < numbers.size(); ++part) {
        const size_t dot = pVersion.find('.');
        // The last part runs to the end, and every other ends at a dot.
        const bool last = part + 1 == numbers.size();
        if (last != (dot == std::string_view::npos)) return std::nullopt;
        const std::string_view text = pVersion.substr(0, dot);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[part]);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        pVersion.remove_prefix(last ? pVersion.size() : dot + 1);
    }
    return numbers;
}

} // namespace

void VersionCheck::checkPlatform() {
    switch (Device::platform()) {
    case Device::Platform::Mac: platform = "mac"; break;
    case Device::Platform::Windows: platform = "pc"; break;
    case Device::Platform::Ios: platform = "ios"; break;
    case Device::Platform::Android: platform = "android"; break;
    default: platform = "unknown"; break;
    }
}

void VersionCheck::checkVersion() {
    checkPlatform();
    getOnlineVersion();
}

void VersionCheck::getOnlineVersion() {
    if (platform.empty()) return;
    Database::read(fmt::format("versions/{}", platform), [](const Database::Snapshot& pSnapshot) {
        if (!pSnapshot.error.empty()) {
            Log::error("Checking for the version encountered an error: {}", pSnapshot.error);
            return;
        }
        Log::info("Got version");
        if (!pSnapshot.value || !pSnapshot.value->is_string()) return;
        onlineVersion = pSnapshot.value->get<std::string>();
        Log::info("Got version {}", onlineVersion);
        Log::info("App version {}", Device::applicationVersion());
        if (isOutdated()) Log::info("Current version is outdated!");
    });
}

bool VersionCheck::isOutdated() {
    const std::string_view installed = Device::applicationVersion();
    if (onlineVersion.empty() || onlineVersion == installed) return false;
    const std::optional<VersionNumbers> online = numbersOf(onlineVersion);
    const std::optional<VersionNumbers> own = numbersOf(installed);
    return online && own && *online > *own;
}
