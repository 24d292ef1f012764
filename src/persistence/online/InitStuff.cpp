#include "persistence/online/InitStuff.h"

#include "persistence/online/Auth.h"
#include "persistence/online/VersionCheck.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/online/AnalyticsClient.h"
#include "platform/online/Database.h"
#include "platform/online/Http.h"
#include "platform/system/Device.h"
#include "world/Config.h"

namespace {

/// So many runs in ten read the newest version.
constexpr float VERSION_CHECK_CHANCE = 0.9f;
/// Its own chance: a draw from the world's generator would change the world that a seed gives.
Random serviceRandom;

void startServices(std::string_view pDependencyStatus) {
    if (pDependencyStatus != Http::DEPENDENCIES_AVAILABLE) {
        Log::error("The online services cannot start: {}", pDependencyStatus);
        return;
    }
    Config::servicesAvailable = true;
    AnalyticsClient::logLogin();
    Log::info("Online services loaded");
    AnalyticsClient::logEvent("data", "installerName", Device::installerName());
    Database::setAddress(InitStuff::databaseAddress);
    if (Config::authEnabled) Auth::initializeAuth();
    if (VERSION_CHECK_CHANCE >= serviceRandom.value()) VersionCheck::checkVersion();
}

} // namespace

void InitStuff::initOnlineServices() {
    if (initiated) return;
    initiated = true;
    Http::checkDependencies(startServices);
    // This game has no social platform client to tell of its start.
}
