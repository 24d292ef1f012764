/*
 * Plays restarts within one process: calling PlayerConfig::create() or GameStats::start() again
 * reads the file anew, so what is checked afterwards came through the disk. The tests put sound,
 * cut-off or impossible text at dataPath(), start, change the static data and compare memory with
 * files. A damaged file is either kept under a ".damaged" name before defaults replace it, or,
 * where that cannot be done, left alone and not saved over.
 */
#include "persistence/Achievements.h"
#include "persistence/GameStats.h"
#include "persistence/PlayerConfig.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <gmock/gmock.h>

TEST(Achievements, AreStoredOnceAndOutlastARestart) {
    PlayerConfig::create();
    Achievements::init();
    Achievements::unlock("achievementMayday");
    Achievements::unlock(*Achievements::get("achievementBurger"));
    Achievements::unlock("achievementMayday");

    // No save is called here, so the unlocks must have stored themselves. Mayday was unlocked
    // twice but is listed once, at the place of its first unlocking.
    PlayerConfig::create();
    Achievements::init();
    EXPECT_THAT(PlayerConfig::data.achievements, testing::ElementsAre("achievementMayday", "achievementBurger"));
    EXPECT_TRUE(Achievements::unlocked("achievementBurger"));
    EXPECT_FALSE(Achievements::unlocked("achievementAntWorld"));
    EXPECT_FALSE(Achievements::get("achievementOfNobody"));

    // With the file gone, a repeated unlock that saved anyway would create it again.
    Files::remove(PlayerConfig::dataPath());
    Achievements::unlock("achievementMayday");
    EXPECT_FALSE(Files::exists(PlayerConfig::dataPath()));
}

TEST(GameStats, AreSavedEveryHalfMinuteAndCountLaunches) {
    Files::write(GameStats::dataPath(), "{\"treesGrown\":5,");
    GameStats::start();
    ++GameStats::data.treesGrown;
    // The save falls on the thirty-first second, the first past thirty; the nine after it are lost
    // at the next start. The cut-off file counts for nothing, so one tree is stored, not six.
    for (int second = 0; second < 40; ++second) GameStats::updateStats(1);

    GameStats::start();
    EXPECT_EQ(GameStats::data.treesGrown, 1);
    EXPECT_EQ(GameStats::data.gameLaunches, 2);
    EXPECT_EQ(GameStats::data.gameTime, 31);
}

TEST(GameStats, DamagedCountsAreKeptAsideOnceBeforeTheyAreReplaced) {
    int told = 0;
    const Log::Listener listener([&](LogType pType, std::string_view pLine) {
        told += pType == LogType::Warning && pLine.find("stats.json.damaged") != std::string_view::npos;
    });
    const std::string kept = GameStats::dataPath() + ".damaged";
    Files::write(kept, "an older damage");
    for (const std::string text : {"{\"treesGrown\":5,", "[5, 6]"}) {
        told = 0;
        Files::write(GameStats::dataPath(), text);
        // As at the start of a game.
        GameStats::start();
        // Two starts with no save between them must give a single warning, and the second must not
        // disturb the copy, which has already replaced the older damage.
        GameStats::start();
        EXPECT_EQ(GameStats::data.treesGrown, 0) << text;
        EXPECT_EQ(Files::read(kept), text) << text;
        EXPECT_EQ(told, 1) << text;

        GameStats::saveData();
        EXPECT_TRUE(Json::read<GameStatsData>(Files::read(GameStats::dataPath()).value())) << text;
        EXPECT_EQ(Files::read(kept), text) << text;
    }
}

TEST(DamagedFiles, ThatCannotBeKeptAsideAreLeftAsTheyAre) {
    const std::string paths[] = {PlayerConfig::dataPath(), GameStats::dataPath()};
    for (const std::string& path : paths) {
        Files::write(path, "damaged");
        // A folder that holds something cannot give way to a file.
        Files::write(path + ".damaged/inside", "in the way");
    }
    PlayerConfig::create();
    GameStats::start();
    EXPECT_TRUE(PlayerConfig::isFileUnreadable());
    EXPECT_TRUE(GameStats::isFileUnreadable());
    PlayerConfig::saveData();
    GameStats::saveData();
    for (const std::string& path : paths) EXPECT_EQ(Files::read(path), "damaged") << path;
}

TEST(GameStats, CountsStopAtTheTop) {
    // Both figures exceed an int, whose top is 2147483647, and starting counts one launch more,
    // which must not wrap round to a negative number.
    Files::write(GameStats::dataPath(), R"({"gameTime":1e300,"gameLaunches":99999999999})");
    GameStats::start();
    EXPECT_EQ(GameStats::data.gameLaunches, INT32_MAX);
    EXPECT_LT(GameStats::data.gameTime, INT32_MAX);
}

TEST(GameStats, PlayTimeIsReportedInBuckets) {
    // A label need not be the lower bound of its bucket: 2 hours already count as h_3+.
    const std::pair<double, const char*> cases[] = {{0.9, "h_0+"}, {1.9, "h_1+"}, {2, "h_3+"},    {3, "h_5+"},
                                                    {9.9, "h_5+"}, {10, "h_10+"}, {900, "h_500+"}};
    for (const auto& [hours, bucket] : cases) {
        GameStats::data.gameTime = hours * 3600;
        EXPECT_EQ(GameStats::timeSpentBucket(), bucket) << hours;
    }
}
