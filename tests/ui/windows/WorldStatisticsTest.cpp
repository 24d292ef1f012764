/*
 * Builds small test worlds by hand and checks the texts and counts that the statistics draw from
 * them. GameStatText::value takes a key and answers with a string, whether the figure comes from
 * the world, from GameStats::data or from the city and kingdom selected in Config.
 * UiPanelInfo::count gathers its figures from a world in one call. Numbers are written straight
 * into the fields, so no simulated time has to pass before a check.
 */
#include "ui/windows/world/GameStatText.h"

#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "persistence/GameStats.h"
#include "support/TestWorld.h"
#include "ui/windows/world/UiPanelInfo.h"
#include "world/Config.h"

#include <gtest/gtest.h>

TEST(WorldStatistics, PlayTimeShowsWholeHoursAndTwoDigitMinutesAndSeconds) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours run on past 24 instead of turning into days, and 59.9
    // is cut to 59, since rounding would give a full minute.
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

    // Year and month are stored from zero and shown from one, so 4 and 11 read as 5 and 12.
    EXPECT_EQ(GameStatText::value("world_statistics_time"), "y:5, m:12");
    EXPECT_EQ(GameStatText::value("world_statistics_deaths_hunger"), "7");
    EXPECT_EQ(GameStatText::value("statistics_bombs_dropped"), "12");
    // Both villages have 0 inhabitants, and a tie goes to the one founded first.
    EXPECT_EQ(GameStatText::value("world_statistics_most_populated_village"), "Ashford [0]");
    ASSERT_EQ(first->zones.size(), second->zones.size());
    const size_t zones = first->zones.size();
    EXPECT_EQ(GameStatText::value("world_statistics_biggest_village"), fmt::format("Ashford [{}]", zones));
    // One more zone breaks the tie, so a later village wins only by being strictly larger. The
    // zone is added to this list alone and taken off again after the check.
    second->zones.push_back(test.tile(120, 120).zone);
    EXPECT_EQ(GameStatText::value("world_statistics_biggest_village"), fmt::format("Brindle [{}]", zones + 1));
    second->zones.pop_back();
    EXPECT_EQ(GameStatText::value("no_such_statistic"), "");
}

TEST(WorldStatistics, AVillageOrKingdomFigureWithoutThatSelectionIsADash) {
    TestWorld test("soil");
    City* city = world().buildNewCity(*test.tile(20, 20).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    ASSERT_TRUE(city);
    // The selection is static and outlives a test's world, so it is cleared before the check for
    // dashes.
    Config::selectedCity = {};
    Config::selectedKingdom = {};
    for (const char* key : {"village_statistics_leader", "village_statistics_age", "kingdom_statistics_capital"})
        EXPECT_EQ(GameStatText::value(key), "-") << key;

    city->data.age = 3;
    Config::selectedCity = city;
    Config::selectedKingdom = city->kingdom;
    city->kingdom->capital = city;
    EXPECT_EQ(GameStatText::value("village_statistics_age"), "3");
    // Selecting a city is not enough for this line: the village was given no leader, so the dash
    // stays.
    EXPECT_EQ(GameStatText::value("village_statistics_leader"), "-");
    EXPECT_EQ(GameStatText::value("kingdom_statistics_capital"), city->data.cityName);
}

TEST(WorldStatistics, TheSummaryPanelCountsOnlyCreaturesThatCountAndHousesThatStand) {
    TestWorld test("soil");
    const std::pair<const char*, bool> creatures[] = {
        {"unit_human", true}, {"unit_human", false}, {"sheep", false}, {"tentacle", true}};
    for (const auto& [species, infected] : creatures) {
        Actor* actor = world().createNewUnit(species, &test.tile(30, 30));
        ASSERT_TRUE(actor) << species;
        if (infected) actor->addTrait(Trait::infected);
    }
    const BuildingAsset& house = *BuildingLibrary::get("house_human");
    ASSERT_TRUE(house.cityBuilding);
    ASSERT_TRUE(world().addBuilding(house, test.tile(50, 50)));
    Building* ruin = world().addBuilding(house, test.tile(70, 70));
    ASSERT_TRUE(ruin);
    // Only the flag changes; the ruin is not removed from the world, so the count has to look at
    // the flag itself.
    ruin->data.alive = false;
    ASSERT_TRUE(world().addBuilding(*BuildingLibrary::get("tree"), test.tile(90, 90)));
    world().mapStats.year = 2;
    world().mapStats.month = 3;
    world().mapStats.deaths = 4;

    const UiPanelInfo::Figures figures = UiPanelInfo::count(world());
    EXPECT_EQ(figures.gameTime, "y:3, m:4");
    EXPECT_EQ(figures.population, 2);
    EXPECT_EQ(figures.beasts, 1) << "the tentacle is no creature to count";
    EXPECT_EQ(figures.infected, 2) << "the tentacle's infection counts";
    EXPECT_EQ(figures.deaths, 4);
    EXPECT_EQ(figures.buildings, 1) << "neither the ruin nor the tree";
    // The statistics lines count by their own rules.
    EXPECT_EQ(GameStatText::value("world_statistics_beasts"), "2");
    // The same world gives 2 here and 1 in the panel: these lines include the tentacle among the
    // beasts and the ruin among the houses.
    EXPECT_EQ(GameStatText::value("world_statistics_houses"), "2");
}
