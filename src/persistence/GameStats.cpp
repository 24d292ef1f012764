#include "persistence/GameStats.h"

#include "persistence/DamagedFile.h"
#include "persistence/FailureTip.h"
#include "persistence/PlayerConfig.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "world/WorldTimer.h"

#include <algorithm>
#include <fmt/core.h>

namespace GameStats {
namespace {

constexpr float SAVE_SECONDS = 30;
/// Some thirty years. Creatures keep the play time as an int, so a stored one must leave room to count on.
constexpr double MAX_STORED_SECONDS = 1e9;

struct Bucket {
    int fromHours;
    std::string_view label;
};
constexpr Bucket BUCKETS[] = {{500, "500+"}, {200, "200+"}, {100, "100+"}, {50, "50+"}, {40, "40+"},
                              {20, "20+"},   {10, "10+"},   {3, "5+"},     {2, "3+"},   {1, "1+"}};

/// Runs from `start` on, so that counts which were never loaded cannot replace the player's.
std::optional<WorldTimer> saveTimer;
FailureTip saveFailure("stats_save_failed");
/// The player's counts may well be in it, so it is left as it is for the whole run.
bool fileUnreadable = false;

void loadData() {
    const Files::Reading file = Files::tryRead(dataPath());
    std::optional<GameStatsData> stored;
    // Why the file must be left alone, if it must.
    std::string unreadable;
    if (file.status == Files::Reading::Status::Unreadable) {
        unreadable = file.error.message();
    } else if (file.status == Files::Reading::Status::Read) {
        stored = Json::read<GameStatsData>(file.bytes);
        if (!stored && !DamagedFile::keepAside(dataPath(), file.bytes, "The play statistics", "they count from zero"))
            unreadable = "they are damaged, and could not be kept aside";
    }
    // Started twice at the start of a game, and said once.
    if (!unreadable.empty() && !fileUnreadable)
        Log::error("The play statistics in {} could not be read ({}): they count from zero, and the file is left alone",
                   dataPath(), unreadable);
    fileUnreadable = !unreadable.empty();
    data = stored.value_or(GameStatsData{});
    data.gameTime = std::clamp(data.gameTime, 0.0, MAX_STORED_SECONDS);
}

} // namespace

void start() {
    saveFailure.reset();
    loadData();
    saveTimer.emplace(SAVE_SECONDS);
    ++data.gameLaunches;
}

void updateStats(float pTime) {
    data.gameTime += pTime;
    if (saveTimer && saveTimer->update(pTime)) saveData();
}

void saveData() {
    if (!fileUnreadable) saveFailure.note(Files::write(dataPath(), Json::write(data)));
    PlayerConfig::setUserProperty("game_launches", std::to_string(data.gameLaunches.value));
    PlayerConfig::setUserProperty("time_spent_hours", timeSpentBucket());
}

std::string dataPath() {
    return DataFolder::path("stats.json");
}

bool isFileUnreadable() {
    return fileUnreadable;
}

std::string timeSpentBucket() {
    const double hours = data.gameTime / 3600;
    for (const Bucket& bucket : BUCKETS) {
        if (hours >= bucket.fromHours) return fmt::format("h_{}", bucket.label);
    }
    return "h_0+";
}

} // namespace GameStats
