#include "ui/windows/world/GameStatText.h"

#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "persistence/GameStats.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <gtest/gtest.h>

TEST(WorldStatistics, PlayTimeShowsWholeHoursAndTwoDigitMinutesAndSeconds) {
    const std::pair<double, std::string_view> cases[] = {
        {3725, "1:02:05"}, {25 * 3600, "25:00:00"}, {9, "0:00:09"}, {59.9, "0:00:59"}, {0, "0:00:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(GameStatText::formatTime(seconds), shown) << seconds;
}

TEST(WorldStatistics, TheWorldsFiguresAndTheFirstOfEqualVillages) {
    TestWorld test("soil");
    const Race& humans = *AssetManager::raceLibrary.get("human");
    City* first = world().buildNewCity(*test.tile(20, 20).zone, nullptr, humans);
    City* second = world().buildNewCity(*test.tile(90, 90).zone, nullptr, humans);
    ASSERT_TRUE(first && second);
    first->data.cityName = "Ashford";
    second->data.cityName = "Brindle";
    world().mapStats.year = 4;
    world().mapStats.month = 11;
    world().mapStats.deaths_hunger = 7;
    GameStats::data.bombsDropped.value = 12;

    EXPECT_EQ(GameStatText::value("world_statistics_time"), "y:5, m:12");
    EXPECT_EQ(GameStatText::value("world_statistics_deaths_hunger"), "7");
    EXPECT_EQ(GameStatText::value("statistics_bombs_dropped"), "12");
    EXPECT_EQ(GameStatText::value("world_statistics_most_populated_village"), "Ashford [0]");
    ASSERT_EQ(first->zones.size(), second->zones.size());
    const size_t zones = first->zones.size();
    EXPECT_EQ(GameStatText::value("world_statistics_biggest_village"), fmt::format("Ashford [{}]", zones));
    second->zones.push_back(test.tile(120, 120).zone);
    EXPECT_EQ(GameStatText::value("world_statistics_biggest_village"), fmt::format("Brindle [{}]", zones + 1));
    second->zones.pop_back();
    EXPECT_EQ(GameStatText::value("no_such_statistic"), "");
}

TEST(WorldStatistics, AVillageOrKingdomFigureWithoutThatSelectionIsADash) {
    TestWorld test("soil");
    City* city = world().buildNewCity(*test.tile(20, 20).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    ASSERT_TRUE(city);
    Config::selectedCity = {};
    Config::selectedKingdom = {};
    for (const char* key : {"village_statistics_leader", "village_statistics_age", "kingdom_statistics_capital"})
        EXPECT_EQ(GameStatText::value(key), "-") << key;

    city->data.age = 3;
    Config::selectedCity = city;
    Config::selectedKingdom = city->kingdom;
    city->kingdom->capital = city;
    EXPECT_EQ(GameStatText::value("village_statistics_age"), "3");
    EXPECT_EQ(GameStatText::value("village_statistics_leader"), "-");
    EXPECT_EQ(GameStatText::value("kingdom_statistics_capital"), city->data.cityName);
}
