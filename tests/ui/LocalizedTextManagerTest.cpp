/*
 * Checks what a key gives in different languages, how the language is chosen and what the player's
 * options hold afterwards. The manager, the options and the list of missing keys are shared static
 * state, so a test that looks up texts calls init() first and setLanguage() only after it.
 */
#include "ui/localisation/LocalizedTextManager.h"

#include "persistence/Achievements.h"
#include "persistence/PlayerConfig.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

#include <cstdlib>
#include <gmock/gmock.h>

TEST(LocalizedTextManager, ShowsAndNotesAMissingKeyButNotAPlaceholder) {
    LocalizedTextManager::init();
    EXPECT_EQ(LocalizedTextManager::getText("no_such_key"), "LOC_ER_no_such_key");
    EXPECT_EQ(LocalizedTextManager::getText("name_placeholder"), "");
    // Exactly one entry: the placeholder must give an empty text without being noted as missing.
    EXPECT_THAT(Resources::missing(), testing::ElementsAre("no_such_key"));
}

TEST(LocalizedTextManager, ACodeThatIsNotShippedGivesTheSystemLanguageInEnglish) {
    PlayerConfig::create();
    // Joined to the locales folder this would lead back to the English file, but it is no shipped
    // code, so the choice must fall to LANG.
    PlayerConfig::data.get("language")->stringVal = "../locales/en";
    // The 1 replaces a LANG that is already set. "ja_JP.UTF-8" is expected to shorten to "ja",
    // which is not shipped: the language is reported as "ja" while the texts are English.
    setenv("LANG", "ja_JP.UTF-8", 1);
    LocalizedTextManager::init();
    EXPECT_EQ(LocalizedTextManager::language(), "ja");
    EXPECT_TRUE(LocalizedTextManager::stringExists("achievementMayday"));
    EXPECT_EQ(Log::errorCount(), 0);
    PlayerConfig::create();
    EXPECT_EQ(PlayerConfig::data.get("language")->stringVal, "ja");

    const int revision = LocalizedTextManager::revision();
    LocalizedTextManager::setLanguage("en");
    // Choosing the current language again must not raise the revision, so two calls add only 1.
    LocalizedTextManager::setLanguage("en");
    EXPECT_EQ(LocalizedTextManager::revision(), revision + 1);
}

TEST(LocalizedTextManager, HebrewAndPersianReadFromTheRight) {
    LocalizedTextManager::init();
    LocalizedTextManager::setLanguage("he");
    EXPECT_EQ(LocalizedTextManager::getText("Sheeps"), "כבשה");
    EXPECT_TRUE(LocalizedTextManager::readsFromRight());
    // A language read from the left comes between the two, to show that the direction is turned
    // back and does not stick.
    LocalizedTextManager::setLanguage("de");
    EXPECT_EQ(LocalizedTextManager::getText("Sheeps"), "Schaf");
    EXPECT_FALSE(LocalizedTextManager::readsFromRight());
    LocalizedTextManager::setLanguage("fa");
    EXPECT_TRUE(LocalizedTextManager::readsFromRight());
}

TEST(LocalizedTextManager, EveryAchievementHasItsTexts) {
    LocalizedTextManager::init();
    for (const Achievement& achievement : Achievements::LIST) {
        // The returned texts are ignored, since a failed lookup leaves its key in
        // Resources::missing(), which is checked once at the end.
        LocalizedTextManager::getText(achievement.name);
        LocalizedTextManager::getText(std::string(achievement.name) + " Description");
    }
    EXPECT_THAT(Resources::missing(), testing::IsEmpty());
}

TEST(LocalizedTextManager, BoatHasOneWordMoreThanItsText) {
    // Two words in, three out: two sailors' words, each with a space, and a last word that may be
    // any letters.
    EXPECT_THAT(LocalizedTextManager::transformToBoat("two words"),
                testing::MatchesRegex("((Boat|Ahoy|Aye|boat|Argh|ye) ){2}[A-Za-z]+"));
}

TEST(LocalizedTextManager, BoatCanBeChosenAndSpeaksForEveryKeyButIsNotKept) {
    LocalizedTextManager::init();
    LocalizedTextManager::setLanguage("boat");
    EXPECT_EQ(LocalizedTextManager::language(), "boat");
    EXPECT_TRUE(LocalizedTextManager::stringExists("Sheeps"));
    const std::string sailorsWords = "((Boat|Ahoy|Aye|boat|Argh|ye) )*(Boat|Ahoy|Aye|boat|Argh|ye)";
    EXPECT_THAT(LocalizedTextManager::getText("Sheeps"), testing::MatchesRegex(sailorsWords));
    // Even an unknown key gives sailors' words here, not the "LOC_ER_" text.
    EXPECT_THAT(LocalizedTextManager::getText("no_such_key"), testing::MatchesRegex(sailorsWords));
    EXPECT_THAT(LocalizedTextManager::languages(),
                testing::Contains(testing::Field(&LocalizedTextManager::Language::code, "boat")));

    PlayerConfig::init();
    EXPECT_EQ(PlayerConfig::data.get("language")->stringVal, "boat");
    // Options made anew must not start with "boat", although init() has just left it in place.
    PlayerConfig::create();
    EXPECT_NE(PlayerConfig::data.get("language")->stringVal, "boat");
}
