/*
 * Joins words from fixed lists into a name, after a coin toss between two patterns. Nothing
 * remembers earlier names, so they can repeat.
 */
#include "world/generation/WorldNameGenerator.h"

#include "world/ListExtensions.h"
#include "world/Toolbox.h"

#include <array>

namespace {

// The arrays take their length from the words, so a word can be added without changing a count.
// The patterns allow 32 * 11 = 352 and 11 * 15 = 165 combinations.
constexpr std::array FIRST{"Forgotten", "New",       "Red",    "Blue",   "Never",     "Green",    "Mirage", "Ever",
                           "Hollow",    "Infinite",  "Empty",  "Ghost",  "Perfected", "God's",    "Hidden", "Stolen",
                           "Broken",    "Nightmare", "Secret", "Sacred", "Cruel",     "Phantom",  "Free",   "Dragon",
                           "Demon",     "Thunder",   "Silent", "Old",    "Ancient",   "Eternity", "Flat",   "Dream"};
constexpr std::array SECOND{"Isles", "Lands",  "Land",        "Realm",       "Earth", "Sanctum",
                            "World", "Planet", "Archipelago", "Territories", "Acres"};
constexpr std::array OF_WORDS{"Souls",     "Life",   "Sun",       "Moon",  "God",    "Blood", "Dragons", "Man",
                              "Greatness", "Misery", "Happiness", "Death", "Clouds", "Rain",  "War"};

} // namespace

std::string WorldNameGenerator::generateName() {
    using ListExtensions::GetRandom;

    if (Toolbox::randomBool()) {
        // Held as a string because the lists contain plain character pointers, which can't be
        // joined with +.
        const std::string quality = GetRandom(FIRST);
        return quality + " " + GetRandom(SECOND);
    }
    const std::string place = GetRandom(SECOND);
    return place + " of " + GetRandom(OF_WORDS);
}
