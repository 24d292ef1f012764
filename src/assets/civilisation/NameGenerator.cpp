/*
 * Builds random names by gluing pieces from a race's template together, and draws again while a
 * name holds a blocked word. getName loads the blocked words if need be, then drawName picks the
 * race's builder, which fills a fresh NameBuilder. The builder counts the current run of vowels or
 * consonants to decide what may come next. Gender and the capital letter are dealt with last,
 * before the check. The blocked words and the flag that they were loaded are shared by all calls.
 */
#include "assets/civilisation/NameGenerator.h"

#include "assets/civilisation/NameGenTemplate.h"
#include "platform/storage/Resources.h"
#include "world/ListExtensions.h"
#include "world/Toolbox.h"

#include <algorithm>
#include <cctype>
#include <fmt/core.h>

using Toolbox::getRandom;
using Toolbox::randomBool;
using Toolbox::randomChance;
using Toolbox::randomInt;

namespace {

// Compared with a name in small letters, so these must be in small letters too. They match inside
// a word: "Cassa" is turned down for its "ass".
constexpr std::string_view ALWAYS_BLOCKED[] = {"rape", "ass", "pedo", "vagina", "cum", "anal"};
// The first draw is not counted, so up to 101 names are tried.
constexpr int MAX_REDRAWS = 100;
/// For a list of blocked words that lets nothing through.
constexpr const char* LAST_RESORT = "Vella";

constexpr float ORC_TWO_WORDS_CHANCE = 0.4f;
constexpr size_t ORC_SHORT_NAME = 5;
constexpr float ELF_SPECIAL_CHANCE = 0.4f;
constexpr float ELF_TWO_WORDS_CHANCE = 0.5f;
constexpr float ELF_ENDING_CHANCE = 0.4f;
constexpr size_t ELF_SHORT_NAME = 4;
constexpr float DWARF_SPECIAL_CHANCE = 0.4f;

/// How many consonants, and how many vowels, may stand in a row.
struct Rhythm {
    int consonants = 1;
    int vowels = 1;
};

// With both limits at 1 the kinds take turns: after "k" comes a vowel, then a consonant, as in
// "karo".
constexpr Rhythm ALTERNATING{1, 1};
constexpr Rhythm ELF_FIRST_WORD{1, 2};
constexpr Rhythm ELF_SECOND_WORD{2, 2};
constexpr Rhythm DWARVISH{2, 1};

enum class Case { Lower, Upper };

// In small letters and without empty entries; an empty one would be found in every name.
std::vector<std::string> profanity;
bool initiated = false;

// Knows small letters only. A "y", a capital or a space counts as no consonant.
bool isConsonant(char pLetter) {
    return std::string_view("bcdfghjklmnpqrstvwxz").find(pLetter) != std::string_view::npos;
}

std::string toLower(std::string_view pText) {
    std::string lower(pText);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char first.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// A name in the making, and the run of consonants or vowels in which it ends.
struct NameBuilder {
    const NameGenTemplate& words;
    std::string text;
    int curConsonants = 0;
    int curVowels = 0;

    void addVowel(Case pCase = Case::Lower) { append(getRandom(words.vowels), false, pCase); }
    void addConsonant(Case pCase = Case::Lower) { append(getRandom(words.consonants), true, pCase); }
    void addAnyLetter(Case pCase = Case::Lower) { randomBool() ? addVowel(pCase) : addConsonant(pCase); }

    // The runs carry over from what was added before, so even the first piece heeds the limits.
    // With ELF_SECOND_WORD, two consonants in a row force a vowel; after one, either kind may
    // follow.
    void addLetters(int pCount, Rhythm pRhythm) {
        for (int i = 0; i < pCount; ++i) {
            if (curConsonants >= pRhythm.consonants) {
                addVowel();
            } else if (curVowels >= pRhythm.vowels) {
                addConsonant();
            } else {
                addAnyLetter();
            }
        }
    }

    void addPart(const NameGenTemplate::Words& pParts, Case pCase = Case::Lower) {
        const std::string_view part = getRandom(pParts);
        // The whole part adds one to a run, judged by its last letter alone: "Am" counts as one
        // consonant. An empty part would break back().
        append(part, isConsonant(part.back()), pCase);
    }

    /// Puts a letter before the ending where two consonants or two vowels would meet.
    void addEnding() {
        // The text must not be empty, as its last letter decides the joint: "karo" and "ork" would
        // meet in two vowels, so a consonant goes between, as in "karotork". The ending bypasses
        // the run counts, so no addLetters should follow.
        const std::string_view ending = getRandom(words.endings);
        const bool consonant = isConsonant(ending.front());
        if (consonant == isConsonant(text.back())) consonant ? addVowel() : addConsonant();
        text += ending;
    }

    void append(std::string_view pPiece, bool pConsonant, Case pCase) {
        // Counts pieces, not letters: "sh" is one consonant. Either kind sets the other's run back
        // to 0.
        curConsonants = pConsonant ? curConsonants + 1 : 0;
        curVowels = pConsonant ? 0 : curVowels + 1;
        text += pCase == Case::Upper ? Toolbox::firstLetterToUpper(std::string(pPiece)) : pPiece;
    }
};

void buildHumanName(NameBuilder& pName, NameType pType) {
    pName.addAnyLetter();
    if (pType == NameType::City) {
        pName.addLetters(randomInt(1, 4), ALTERNATING);
        pName.addEnding();
    } else {
        pName.addLetters(randomInt(2, 7), ALTERNATING);
    }
}

/// Nothing but an ending or two: "Urg Duz".
void buildOrcGrunt(NameBuilder& pName) {
    pName.addPart(pName.words.endings, Case::Upper);
    if (!randomBool()) return;
    pName.text += ' ';
    pName.addPart(pName.words.endings, Case::Upper);
}

void buildOrcName(NameBuilder& pName, NameType pType) {
    const bool twoWords = randomChance(ORC_TWO_WORDS_CHANCE) && pType == NameType::City;
    if (pType != NameType::City && randomBool()) return buildOrcGrunt(pName);

    // Counted after the opening consonant, so a unit's name can start out as short as "ga", while
    // a city of one word has at least four pieces.
    const int minimum = twoWords || pType == NameType::Unit ? 1 : 3;
    const int letters = randomInt(minimum, minimum + 2);
    pName.addConsonant();
    pName.addLetters(letters, ALTERNATING);
    if (twoWords) {
        pName.text += ' ';
        // The capital consonant forces a vowel and then a consonant, so the second word has a
        // shape like "Zar".
        pName.addConsonant(Case::Upper);
        pName.addLetters(2, ALTERNATING);
    } else if (randomBool()) {
        pName.addPart(pName.words.endings);
    }
    // Can add a second ending: "ga" with "uz" gives "gauz", which at 4 letters is still short and
    // may become "gauzigh".
    if (randomBool() && !twoWords && pName.text.size() <= ORC_SHORT_NAME) pName.addEnding();
}

void buildTwoElfWords(NameBuilder& pName) {
    // Forgets the consonant that a start such as "Am" ends in; otherwise the limit of 1 would
    // force a vowel next.
    pName.curConsonants = 0;
    pName.addLetters(randomInt(1, 4), ELF_FIRST_WORD);
    // Makes the first word end in a vowel.
    if (pName.curConsonants >= 1) pName.addVowel();
    pName.text += ' ';
    pName.addAnyLetter(Case::Upper);
    pName.addLetters(randomInt(1, 3), ELF_SECOND_WORD);
    // Joined without a check of the letters that meet. As buildElfName then calls addEnding, the
    // second word gets two endings.
    pName.text += getRandom(pName.words.endings);
}

void buildElfName(NameBuilder& pName, NameType pType) {
    const bool special = randomChance(ELF_SPECIAL_CHANCE);
    if (special) {
        pName.text = getRandom(pName.words.special);
    } else {
        pName.addPart(pName.words.starts);
    }

    const bool twoWords = randomChance(ELF_TWO_WORDS_CHANCE) && pType != NameType::Unit && !special;
    if (twoWords) {
        buildTwoElfWords(pName);
    } else {
        // A special such as "A'" is followed by a capital, as in "A'Na".
        if (special) pName.addAnyLetter(Case::Upper);
        pName.addLetters(randomInt(1, 4), ELF_FIRST_WORD);
    }
    if (special || twoWords || randomChance(ELF_ENDING_CHANCE) || pName.text.size() <= ELF_SHORT_NAME)
        pName.addEnding();
}

void buildDwarfName(NameBuilder& pName) {
    if (randomChance(DWARF_SPECIAL_CHANCE)) pName.text = fmt::format("{} ", getRandom(pName.words.special));
    // At least one small piece must follow the capital, since addEnding reads the last letter and
    // isConsonant does not know capitals.
    const int letters = randomInt(1, 4);
    pName.addAnyLetter(Case::Upper);
    // A name never opens with two consonants.
    if (pName.curConsonants > 0) pName.curConsonants = DWARVISH.consonants;
    // With the run set to its limit of 2, the first piece after "B" must be a vowel. Further on
    // two consonants may meet.
    pName.addLetters(letters, DWARVISH);
    pName.addEnding();
}

std::string drawName(RaceID pRace, NameType pType, ActorGender pGender) {
    NameBuilder name{NameGenTemplate::of(pRace)};
    // Falls back to humans just as NameGenTemplate::of does. The two switches must agree, or a
    // builder may draw from a list that its template leaves empty.
    switch (pRace) {
    case RaceID::Orc: buildOrcName(name, pType); break;
    case RaceID::Elf: buildElfName(name, pType); break;
    case RaceID::Dwarf: buildDwarfName(name); break;
    default: buildHumanName(name, pType);
    }
    const std::string_view lastLetter(&name.text.back(), 1);
    // Goes by the race's own vowels: "i" is not among the elves', so a female name in "ari"
    // becomes "aria", "arie" or "ario".
    if (pGender == ActorGender::Female && !listContains(name.words.vowels, lastLetter)) name.addVowel();
    return Toolbox::firstLetterToUpper(std::move(name.text));
}

} // namespace

void NameGenerator::init() {
    if (initiated) return;
    // Set before loading, so a missing list is not looked for again with every name.
    initiated = true;
    // Words set before start-up stand; a missing list leaves only the built-in ones.
    if (profanity.empty()) setBlockedWords(Resources::text("profanity").value_or(""));
}

void NameGenerator::setBlockedWords(std::string_view pLines) {
    profanity.clear();
    for (size_t start = 0; start < pLines.size();) {
        const size_t end = std::min(pLines.find_first_of("\r\n", start), pLines.size());
        // Skips empty lines, and so also the gap between "\r" and "\n". Blanks within a line are
        // kept as part of the word.
        if (end > start) profanity.push_back(toLower(pLines.substr(start, end - start)));
        start = end + 1;
    }
}

// Does not load the list itself: before init it knows only the built-in words and those already
// set.
bool NameGenerator::checkBlackList(std::string_view pName) {
    const std::string name = toLower(pName);
    const auto inName = [&](std::string_view pWord) { return name.find(pWord) != std::string::npos; };
    return std::any_of(std::begin(ALWAYS_BLOCKED), std::end(ALWAYS_BLOCKED), inName) ||
           std::any_of(profanity.begin(), profanity.end(), inName);
}

std::string NameGenerator::getName(RaceID pRace, NameType pType, ActorGender pGender) {
    init();
    std::string name = drawName(pRace, pType, pGender);
    for (int redraws = 0; checkBlackList(name); ++redraws) {
        if (redraws == MAX_REDRAWS) return LAST_RESORT;
        // A redraw is always a male city name, whatever was asked for.
        name = drawName(pRace, NameType::City, ActorGender::Male);
    }
    return name;
}

std::string NameGenerator::getKingdomName(RaceID pRace) {
    const NameGenTemplate& words = NameGenTemplate::of(pRace);
    // Only this part is checked for blocked words; the title is added afterwards.
    std::string name = getName(pRace, NameType::City, ActorGender::Male);
    if (randomBool()) return fmt::format("{} {}", name, getRandom(words.kingdom_endings));
    if (randomBool()) return fmt::format("{} {}", getRandom(words.kingdom_start), name);
    return name;
}
