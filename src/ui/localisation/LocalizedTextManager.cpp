/*
 * Holds the texts of one language at a time in a table that `setLanguage` replaces as a whole. A
 * language code passes from the player's options through the list of shipped codes to a JSON file,
 * with the system's language and then the English table as fallbacks. Each change raises a
 * counter, by which text fields notice that what they show is out of date. `init` has to run
 * before lookups, since the table is empty until then.
 */
#include "ui/localisation/LocalizedTextManager.h"

#include "persistence/PlayerConfig.h"
#include "platform/core/Log.h"
#include "platform/core/StringMap.h"
#include "platform/storage/Resources.h"
#include "world/Toolbox.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace LocalizedTextManager {
namespace {

// The code doubles as the file name under "locales", and `languages` keeps this order. Here "cz"
// stands for Simplified Chinese.
constexpr Language LANGUAGES[] = {
    {"en", "English"},  {"de", "Deutsch"}, {"es", "Español"}, {"ru", "Русский"},
    {"cz", "简体中文"}, {"he", "עברית"},   {"fa", "فارسی"},   {"boat", "Boat"},
};

/// A word that is listed twice comes twice as often.
constexpr std::string_view BOAT_WORDS[] = {"Boat", "Boat", "Ahoy", "Ahoy", "Aye", "boat", "Argh", "ye"};

std::string currentLanguage = "not_set";
bool rightToLeft = false;
StringMap<std::string> localizedText;
int timesApplied = 0;

std::string localePath(std::string_view pCode) {
    return fmt::format("locales/{}", pCode);
}

/// The code comes from the options file, so it becomes a path only once it is known to be one of ours.
bool isShipped(std::string_view pCode) {
    return std::ranges::count(LANGUAGES, pCode, &Language::code) > 0 && Resources::exists(localePath(pCode));
}

bool loadLocalizedText(std::string_view pCode) {
    localizedText.clear();
    // The last argument turns exceptions off: a missing file becomes "", which fails to parse and
    // ends in the error below, with the table already emptied.
    const auto table = nlohmann::json::parse(Resources::text(localePath(pCode)).value_or(""), nullptr, false);
    if (!table.is_object()) {
        Log::error("The locale \"{}\" is not a JSON object", pCode);
        return false;
    }
    for (const auto& member : table.items()) {
        if (member.value().is_string()) localizedText.emplace(member.key(), member.value().get<std::string>());
    }
    return true;
}

std::string& storedLanguage() {
    PlayerConfig::init();
    return PlayerConfig::data.get("language")->stringVal;
}

std::string lookUp(std::string_view pKey) {
    if (const auto found = localizedText.find(pKey); found != localizedText.end()) return found->second;
    // Tested before the key is noted, so a placeholder without a text leaves no trace.
    if (pKey.find("_placeholder") != std::string_view::npos) return {};
    Resources::noteMissing(pKey);
    return fmt::format("LOC_ER_{}", pKey);
}

} // namespace

void init() {
    if (timesApplied == 0) setLanguage(storedLanguage());
}

void setLanguage(std::string_view pLanguage) {
    if (timesApplied > 0 && pLanguage == currentLanguage) return;
    Log::info("LOAD LANGUAGE {}", pLanguage);
    currentLanguage = isShipped(pLanguage) ? std::string(pLanguage) : PlayerConfig::detectLanguage();
    const bool ownTable = isShipped(currentLanguage) && loadLocalizedText(currentLanguage);
    // `currentLanguage` keeps the chosen code even when the English texts stand in for its own
    // table.
    if (!ownTable) loadLocalizedText("en");
    // English texts in place of missing Hebrew ones still read from the left.
    rightToLeft = ownTable && (currentLanguage == "fa" || currentLanguage == "he");

    // Worked out before the two lines below change what it compares. The first application saves
    // only if the stored code differs, as when "xx" gave way to the system's language; later ones
    // always save.
    const bool mustSave = timesApplied > 0 || storedLanguage() != currentLanguage;
    ++timesApplied;
    // `pLanguage` may view this very string, as it does when called from `init`, so don't read it
    // after this assignment.
    storedLanguage() = currentLanguage;
    if (mustSave) PlayerConfig::saveData();
}

const std::string& language() {
    return currentLanguage;
}

bool readsFromRight() {
    return rightToLeft;
}

std::vector<Language> languages() {
    std::vector<Language> shipped;
    for (const Language& candidate : LANGUAGES) {
        if (isShipped(candidate.code)) shipped.push_back(candidate);
    }
    return shipped;
}

int revision() {
    return timesApplied;
}

std::string getText(std::string_view pKey) {
    return currentLanguage == "boat" ? transformToBoat(lookUp(pKey)) : lookUp(pKey);
}

bool stringExists(std::string_view pKey) {
    return localizedText.contains(pKey);
}

std::string captionEnd() {
    return lookUp("caption_end");
}

std::string transformToBoat(std::string_view pText) {
    // One more than the spaces gives the words, and another is the extra one: "Save the game" has
    // 2 spaces and becomes 4 words.
    const auto words = std::ranges::count(pText, ' ') + 2;
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i > 0) text += ' ';
        text += BOAT_WORDS[Toolbox::cosmeticRandom.range(0, static_cast<int>(std::size(BOAT_WORDS)))];
    }
    return text;
}

} // namespace LocalizedTextManager
