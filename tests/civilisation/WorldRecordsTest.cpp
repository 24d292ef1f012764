/*
 * Checks how world laws survive saving and how the world log keeps its entries. The laws go
 * through JSON and check(), which reconciles what was read with the defaults; the log is filled
 * past its limit and then emptied by a new map size.
 */
#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "platform/storage/Json.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <gtest/gtest.h>

TEST(WorldLaws, TheSavedListDecidesAndMissingLawsTakeTheirDefaults) {
    // Old age is false as a member but absent from the list, so it comes back true; hunger is in
    // the list and stays false.
    WorldLaws laws = *Json::read<WorldLaws>(R"({"world_law_old_age": {"name": "world_law_old_age", "boolVal": false},
                                                "list": [{"name": "world_law_hunger", "boolVal": false}]})");
    laws.check();
    EXPECT_FALSE(laws.world_law_hunger.boolVal);
    EXPECT_TRUE(laws.world_law_old_age.boolVal);
    EXPECT_FALSE(laws.world_law_peaceful_monsters.boolVal);
    ASSERT_EQ(laws.list.size(), 9u);
    EXPECT_EQ(laws.list[0].name, "world_law_hunger");

    laws.find("world_law_rebellions")->boolVal = false;
    laws.save();
    WorldLaws reloaded = *Json::read<WorldLaws>(Json::write(laws));
    reloaded.check();
    EXPECT_FALSE(reloaded.world_law_rebellions.boolVal);
    EXPECT_EQ(Json::write(reloaded), Json::write(laws));

    WorldLaws fresh;
    fresh.init();
    ASSERT_EQ(fresh.list.size(), 9u);
    EXPECT_EQ(fresh.list[1].name, "world_law_peaceful_monsters");
    EXPECT_FALSE(fresh.list[1].boolVal);
}

TEST(WorldLog, KeepsTheNewestEntriesUntilTheWorldEnds) {
    TestWorld map;
    Config::isComputer = false;
    world().mapStats.year = 4;
    world().mapStats.month = 11;
    // Logs 41 entries, 0 to 40, so the oldest falls out and the newest stands first.
    for (int i = 0; i <= 40; ++i) WorldLog::log("city_new", std::to_string(i));

    const auto& entries = world().worldLog->list;
    ASSERT_EQ(entries.size(), 40u);
    EXPECT_EQ(entries.front().special1, "40");
    EXPECT_EQ(entries.back().special1, "1");
    // Stored year and month count from zero, the text from one.
    EXPECT_EQ(entries.front().date, "y:5, m:12");

    world().setMapSize(1, 1);
    EXPECT_TRUE(entries.empty());
}
