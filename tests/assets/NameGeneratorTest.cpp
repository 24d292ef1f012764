/*
 * Checks random names by their form, since the draw itself is not fixed: many names are generated,
 * and they must match the pattern of their race or stay within a count. The blocked words are
 * shared state that changes which names come out, so tests that set their own rely on the Names
 * fixture to load the game's list again.
 */
#include "assets/civilisation/NameGenerator.h"

#include "assets/civilisation/NameGenTemplate.h"
#include "assets/creatures/ActorNameGenerator.h"
#include "platform/storage/Resources.h"
#include "support/LibrariesTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

using namespace NameGenerator;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

/// Tests may block words of their own; the game's list is back for the next test.
class Names : public LibrariesTest {
protected:
    // A new fixture is made for each test, so this runs after each of them, also after a failed
    // ASSERT. A missing word file counts as an empty text.
    ~Names() override { setBlockedWords(Resources::text("profanity").value_or("")); }
};

TEST_F(Names, EachRaceKeepsToItsStyle) {
    // MatchesRegex compares the whole name, so the human pattern also limits the length, to
    // between 4 and 13 letters.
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
    const std::pair<RaceID, std::string_view> vowels[] = {
        {RaceID::Human, "aeiouy"}, {RaceID::Orc, "aeo"}, {RaceID::Elf, "aeo"}, {RaceID::Dwarf, "aeo"}};
    for (const auto& [race, letters] : vowels) {
        int inVowel = 0;
        for (int i = 0; i < 1000; ++i) {
            const char last = getName(race, NameType::Unit, ActorGender::Female).back();
            // The comparison adds 0 or 1, so at most nine of the 1000 names may end otherwise.
            inVowel += letters.find(last) != std::string_view::npos;
        }
        EXPECT_GT(inVowel, 990) << static_cast<int>(race);
    }
}

TEST_F(Names, AKingdomIsACityNameWithATitleBeforeOrAfterIt) {
    const NameGenTemplate& orcs = NameGenTemplate::of(RaceID::Orc);
    const testing::Matcher<std::string> cityName = MatchesRegex("[DGKNPRTZ][aeo][a-z]*( [DGKNPRTZ][aeo][dgknprtz])?");
    // Gives the rest of the name once a title is taken off, or an empty string when none fits,
    // which the loop below reads as "no title here". The space is part of the match, so a title
    // has to stand apart from the city's name.
    const auto titledAs = [](const std::string& pName, const NameGenTemplate::Words& pTitles, bool pBefore) {
        for (const std::string_view title : pTitles) {
            const std::string part = pBefore ? fmt::format("{} ", title) : fmt::format(" {}", title);
            if (pBefore ? pName.starts_with(part) : pName.ends_with(part))
                return pBefore ? pName.substr(part.size()) : pName.substr(0, pName.size() - part.size());
        }
        return std::string();
    };
    int before = 0, after = 0, bare = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string name = getKingdomName(RaceID::Orc);
        // "Clan of " keeps its own space, so the city's name stands two spaces after it.
        if (std::string city = titledAs(name, orcs.kingdom_start, true); !city.empty()) {
            ++before;
            ASSERT_THAT(city, cityName) << name;
        } else if (city = titledAs(name, orcs.kingdom_endings, false); !city.empty()) {
            ++after;
            ASSERT_THAT(city, cityName) << name;
        } else {
            ++bare;
            ASSERT_THAT(name, cityName);
        }
    }
    EXPECT_GT(after, before);
    EXPECT_GT(before, 0);
    EXPECT_GT(bare, 0);
}

TEST_F(Names, ATemplateGivesOneEntryOfEachGroup) {
    // Groups are split at '|' and entries at ','. The middle group offers "u" twice, so the
    // outcome is fixed: q, u and ab, with a capital in front.
    EXPECT_EQ(ActorNameGenerator::generateName("q|u,u|ab"), "Quab");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ActorNameGenerator::generateName("a,b|c,d"));
    EXPECT_THAT(seen, UnorderedElementsAre("Ac", "Ad", "Bc", "Bd"));
}

TEST_F(Names, BlockedWordsMatchAnywhereInEitherCase) {
    EXPECT_TRUE(checkBlackList("Turdovo")) << "the game's own list is loaded at start-up";

    // Words may be split by any of these line ends. The blank line must not count as a word, since
    // an empty one is found in any name and would block "Ada" too.
    setBlockedWords("Fig\r\n\r\nplum\rdate\n");
    for (const char* name : {"BASSa", "Ofigo", "PLUM", "Sedate"}) EXPECT_TRUE(checkBlackList(name)) << name;
    EXPECT_FALSE(checkBlackList("Ada"));
}

TEST_F(Names, BlockedNamesAreDrawnAgainButNotForEver) {
    setBlockedWords("o");
    for (int i = 0; i < 200; ++i) {
        const std::string name = getName(RaceID::Dwarf, NameType::Unit, ActorGender::Male);
        ASSERT_EQ(name.find_first_of("oO"), std::string::npos) << name;
        // With only "o" blocked a redraw can find another name, so the fixed last resort must not
        // show up.
        ASSERT_NE(name, "Vella");
    }
    setBlockedWords("a\ne\no");
    // Here the redraws run out, and the fixed name comes back although it holds blocked letters
    // itself.
    EXPECT_EQ(getName(RaceID::Dwarf, NameType::Unit, ActorGender::Male), "Vella");
}
