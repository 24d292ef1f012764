// Every shipped language has each English text, with the same names and tags to fill in, in letters that our
// typefaces can draw. A language never falls back to English key by key, so a gap would show as "LOC_ER_".
#include "platform/graphics/text/Fonts.h"
#include "platform/graphics/text/Utf8.h"
#include "platform/storage/Resources.h"
#include "ui/localisation/LocalizedTextManager.h"

#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

using testing::IsEmpty;

namespace {

// One language file as read. The map holds only the string values, and the lists keep what it
// would lose: the order in the file, keys written twice and values that are not texts.
struct Locale {
    std::map<std::string, std::string> texts;
    // Compared byte by byte, so capitals come before small letters: "Sheeps" stands before
    // "achievementMayday".
    std::vector<std::string> keysInFileOrder;
    std::vector<std::string> repeatedKeys;
    std::vector<std::string> notTexts;
};

// Keys are noted while the parser runs, because the finished table holds each key once and no
// longer shows a repeat. A file that is absent or malformed fails the test and gives a Locale
// without texts.
Locale readLocale(std::string_view pCode) {
    Locale locale;
    std::set<std::string> keys;
    const auto noteKey = [&](int pDepth, nlohmann::json::parse_event_t pEvent, nlohmann::json& pParsed) {
        // Keys of the outermost object arrive at depth 1, and deeper ones are passed over.
        // Returning true keeps the value in the table.
        if (pEvent != nlohmann::json::parse_event_t::key || pDepth != 1) return true;
        locale.keysInFileOrder.push_back(pParsed.get<std::string>());
        if (!keys.insert(pParsed.get<std::string>()).second) locale.repeatedKeys.push_back(pParsed.get<std::string>());
        return true;
    };
    const std::string text = Resources::text(fmt::format("locales/{}", pCode)).value_or("");
    // The last argument turns exceptions off: bad or empty text gives a discarded value, which is
    // not an object.
    const auto table = nlohmann::json::parse(text, noteKey, false);
    EXPECT_TRUE(table.is_object()) << pCode;
    // An ASSERT cannot stand in a function that returns a value, so the failure is recorded above
    // and the return is made by hand.
    if (!table.is_object()) return locale;
    for (const auto& member : table.items()) {
        if (member.value().is_string())
            locale.texts[member.key()] = member.value().get<std::string>();
        else
            locale.notTexts.push_back(member.key());
    }
    return locale;
}

/// The names filled in at run time and the colour tags, in any order: a translation may put them where its grammar
/// wants.
std::multiset<std::string> tagsOf(const std::string& pText) {
    // A name has neither spaces nor dollar signs inside, so "$5 and $6" holds none. A colour tag
    // is taken with its value, so another colour counts as a difference. In the multiset, a name
    // used twice must also be there twice in the translation.
    static const std::regex TAG(R"(\$[^$\s]+\$|</?color[^>]*>)");
    std::multiset<std::string> tags;
    // A default-made iterator marks the end. The iterators point to the pattern, which therefore
    // has to outlive them.
    for (auto found = std::sregex_iterator(pText.begin(), pText.end(), TAG); found != std::sregex_iterator(); ++found)
        tags.insert(found->str());
    return tags;
}

std::vector<std::string> shippedCodes() {
    std::vector<std::string> codes;
    for (const LocalizedTextManager::Language& language : LocalizedTextManager::languages())
        codes.emplace_back(language.code);
    return codes;
}

} // namespace

TEST(Locales, TheGameShipsEveryLanguageItOffers) {
    // The order counts too, so adding or moving a language means changing this list.
    EXPECT_THAT(shippedCodes(), testing::ElementsAre("en", "de", "es", "ru", "cz", "he", "fa", "boat"));
}

TEST(Locales, EveryLanguageHasTheEnglishKeysWithTheirTags) {
    const Locale english = readLocale("en");
    // The missing keys and wrong tags are found by walking the English table, so an empty one
    // would let both checks pass with nothing compared.
    ASSERT_GT(english.texts.size(), 500u);
    for (const std::string& code : shippedCodes()) {
        const Locale locale = readLocale(code);
        EXPECT_THAT(locale.repeatedKeys, IsEmpty()) << code;
        // Sorted, so that texts added on two branches at once land on different lines and merge.
        EXPECT_TRUE(std::ranges::is_sorted(locale.keysInFileOrder)) << code << " is not in the order of its keys";
        EXPECT_THAT(locale.notTexts, IsEmpty()) << code;

        // Gathered first and checked after the loops, so that one failure names all the keys
        // concerned.
        std::vector<std::string> missing, unknown, wrongTags;
        for (const auto& [key, text] : english.texts) {
            const auto translated = locale.texts.find(key);
            if (translated == locale.texts.end())
                missing.push_back(key);
            else if (tagsOf(translated->second) != tagsOf(text))
                wrongTags.push_back(key);
        }
        for (const auto& [key, text] : locale.texts) {
            if (!english.texts.contains(key)) unknown.push_back(key);
        }
        EXPECT_THAT(missing, IsEmpty()) << code << " lacks these";
        EXPECT_THAT(unknown, IsEmpty()) << code << " has these, which English does not";
        EXPECT_THAT(wrongTags, IsEmpty()) << code << " fills in other names or colours here";
    }
}

TEST(Locales, OurTypefacesDrawEveryLetterOfEveryLanguage) {
    // Shows that faceFor can say no; if it found a face for any code, the loop below could never
    // fail.
    ASSERT_FALSE(Fonts::faceFor(0x0378)) << "no letter has that code yet";
    for (const LocalizedTextManager::Language& language : LocalizedTextManager::languages()) {
        std::set<std::string> undrawable;
        std::u32string characters = Utf8::decode(language.name);
        for (const auto& [key, text] : readLocale(language.code).texts) characters += Utf8::decode(text);
        for (const char32_t character : characters) {
            // Codes below the space, such as line breaks, are control codes without a glyph. The
            // set reports a letter once, however many texts use it.
            if (character >= ' ' && !Fonts::faceFor(character))
                undrawable.insert(Utf8::encode(std::u32string(1, character)));
        }
        EXPECT_THAT(undrawable, IsEmpty()) << language.code;
    }
}
