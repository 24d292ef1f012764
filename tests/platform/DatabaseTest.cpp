#include "platform/online/Database.h"
#include "world/Toolbox.h"

#include <gtest/gtest.h>
#include <set>

TEST(Database, AKeySortsByTimeAndTakesTheRestFromTheSystemNotFromTheGamesSeeds) {
    constexpr std::string_view CHARACTERS = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    constexpr size_t TIME_CHARACTERS = 8;
    // Seeded alike, every generator of the game draws the same twice over; a key must not.
    Toolbox::seedAll(7);
    const std::optional<std::string> first = Database::pushKey();
    Toolbox::seedAll(7);
    const std::optional<std::string> second = Database::pushKey();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->substr(TIME_CHARACTERS), second->substr(TIME_CHARACTERS));

    std::set<std::string> keys;
    std::set<char> drawn;
    std::string previous = *second;
    for (int i = 0; i < 2000; ++i) {
        const std::string key = Database::pushKey().value_or("");
        ASSERT_EQ(key.size(), TIME_CHARACTERS + 12);
        ASSERT_EQ(key.find_first_not_of(CHARACTERS), std::string::npos) << key;
        EXPECT_GE(key.substr(0, TIME_CHARACTERS), previous.substr(0, TIME_CHARACTERS)) << key << " after " << previous;
        keys.insert(key);
        drawn.insert(key.begin() + TIME_CHARACTERS, key.end());
        previous = key;
    }
    EXPECT_EQ(keys.size(), 2000u);
    // 24,000 draws leave no character of the 64 out, unless some can never be drawn.
    EXPECT_EQ(drawn.size(), CHARACTERS.size());
}
