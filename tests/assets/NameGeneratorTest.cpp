#include "assets/civilisation/NameGenerator.h"

#include "assets/creatures/ActorNameGenerator.h"
#include "support/LibrariesTest.h"

#include <gmock/gmock.h>

using namespace NameGenerator;
using testing::MatchesRegex;
using Names = LibrariesTest;

TEST_F(Names, EachRaceKeepsToItsStyle) {
    const std::pair<RaceID, const char*> styles[] = {
        {RaceID::Human, "[A-Z][a-z]{3,12}"},
        {RaceID::Orc, "[DGKNPRTZ][aeo][a-z]*( [DGKNPRTZ][aeo][dgknprtz])?"},
        {RaceID::Elf, "([AEO]'[A-Z][a-z]+|[A-Z][a-z]+|[A-Z][a-z]*[aeo] [A-Z][a-z]+)"},
        {RaceID::Dwarf, "([A-Z][a-z]+ )?([AEO][^aeo]|[BDGHKMNPRST][aeo])[a-z]+"},
    };
    for (const auto& [race, pattern] : styles) {
        const testing::Matcher<std::string> inStyle = MatchesRegex(pattern);
        for (int i = 0; i < 500; ++i) ASSERT_THAT(getName(race, NameType::City, ActorGender::Male), inStyle);
    }
    for (int i = 0; i < 50; ++i) ASSERT_THAT(ActorNameGenerator::generateFirstName(), MatchesRegex("[A-Z][a-z]{3,5}"));
}

TEST_F(Names, AWomansNameEndsInAVowelOfHerRace) {
    // Nearly always: the replacement for a blocked name is drawn as a city's.
    setBlockedWords("");
    int inVowel = 0;
    for (int i = 0; i < 1000; ++i) {
        const char last = getName(RaceID::Orc, NameType::Unit, ActorGender::Female).back();
        inVowel += last == 'a' || last == 'e' || last == 'o';
    }
    EXPECT_GT(inVowel, 990);
}

TEST_F(Names, BlockedWordsMatchAnywhereInEitherCase) {
    EXPECT_TRUE(checkBlackList("Turdovo")) << "the game's own list is loaded at start-up";

    setBlockedWords("Fig\r\n\r\nplum\rdate\n");
    for (const char* name : {"BASSa", "Ofigo", "PLUM", "Sedate"}) EXPECT_TRUE(checkBlackList(name)) << name;
    EXPECT_FALSE(checkBlackList("Ada"));
}

TEST_F(Names, BlockedNamesAreDrawnAgainButNotForEver) {
    setBlockedWords("o");
    for (int i = 0; i < 200; ++i) {
        const std::string name = getName(RaceID::Dwarf, NameType::Unit, ActorGender::Male);
        ASSERT_EQ(name.find_first_of("oO"), std::string::npos) << name;
        ASSERT_NE(name, "Vella");
    }
    setBlockedWords("a\ne\no");
    EXPECT_EQ(getName(RaceID::Dwarf, NameType::Unit, ActorGender::Male), "Vella");
}
