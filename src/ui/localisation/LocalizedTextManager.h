// Every text that the player reads, by key, in the chosen language. The tables are in resources/locales.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LocalizedTextManager {

struct Language {
    std::string_view code;
    /// As its speakers write it.
    std::string_view name;
};

/// Applies the player's language, the first time only.
void init();

/// Applies a language and stores the choice. A code that is not shipped stands for the system's language, which in
/// turn may have to make do with the English texts.
void setLanguage(std::string_view pLanguage);

/// The present code; "not_set" before `init`.
const std::string& language();

/// Whether the texts of the present language read from the right. Only the localised texts do; the layout, numbers
/// and names stay as they are in every language.
bool readsFromRight();

/// The languages that the game ships with.
std::vector<Language> languages();

/// Rises whenever a language is applied, from 0 before the first. A text field that remembers it knows when to refresh.
int revision();

/// A missing key shows as "LOC_ER_key" and is noted as missing, unless it is a "_placeholder", which shows nothing.
std::string getText(std::string_view pKey);

bool stringExists(std::string_view pKey);

/// What a caption ends in before its value, as the language writes it: ":" in most, the full-width "：" in Chinese.
/// It is a mark, not a word, so the sailors keep it too.
std::string captionEnd();

/// The joke language: a random sailor's word for every word, and one for luck.
std::string transformToBoat(std::string_view pText);

} // namespace LocalizedTextManager
