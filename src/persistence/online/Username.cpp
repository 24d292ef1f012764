#include "persistence/online/Username.h"

#include "platform/core/Log.h"
#include "platform/online/Database.h"
#include "world/Config.h"

#include <algorithm>

bool Username::isValid(std::string_view pName) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return pName.size() >= MIN_LENGTH && pName.size() <= MAX_LENGTH && std::ranges::all_of(pName, allowed);
}

void Username::isTaken(const std::string& pName, std::function<void(bool)> pCallback) {
    if (!isValid(pName)) return pCallback(false);
    // Before the start-up the database is not yet pointed anywhere, and its silence would say "free".
    if (!Config::servicesAvailable) {
        Log::error("Checking for the username encountered an error: the online services are not available");
        return pCallback(true);
    }
    std::string lowerCase = pName;
    std::ranges::transform(lowerCase, lowerCase.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    Database::read("usernames/" + lowerCase, [callback = std::move(pCallback)](const Database::Snapshot& pSnapshot) {
        if (!pSnapshot.error.empty()) {
            Log::error("Checking for the username encountered an error: {}", pSnapshot.error);
            return callback(true);
        }
        Log::info("task is completed!");
        callback(pSnapshot.value.has_value());
    });
}
