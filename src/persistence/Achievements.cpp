/*
 * Keeps one flag for each entry of the list, by the same index, so that a repeated unlock ends
 * after one array lookup. `PlayerConfig` holds what lasts beyond the run.
 */
#include "persistence/Achievements.h"

#include "persistence/Analytics.h"
#include "persistence/PlayerConfig.h"
#include "platform/core/Log.h"
#include "ui/Interface.h"

#include <algorithm>

namespace Achievements {
namespace {

std::array<bool, LIST.size()> happenedThisRun{};

} // namespace

void init() {
    Log::info("Init Achievements");
    happenedThisRun = {};
}

const Achievement* get(std::string_view pID) {
    const auto found = std::ranges::find(LIST, pID, &Achievement::name);
    return found == LIST.end() ? nullptr : &*found;
}

void unlock(Id pID) {
    if (happenedThisRun[pID.index]) return;
    happenedThisRun[pID.index] = true;
    const Achievement& achievement = LIST[pID.index];
    // False for an achievement stored in an earlier run: nothing is shown then, but the event is
    // still passed on.
    if (PlayerConfig::unlockAchievement(achievement.name)) Interface::showAchievement(achievement);
    Analytics::LogEvent("Achievement", "id", achievement.name);
}

bool unlocked(Id pID) {
    return PlayerConfig::isAchievementUnlocked(LIST[pID.index].name);
}

} // namespace Achievements
