/*
 * Holds the word lists for human, orc, elf and dwarf names and picks the set that goes with a
 * race. The tables are built once at program start, and callers get a reference to the shared
 * constant, not a copy. The entries view string literals, which live as long as the program. A
 * list that a table leaves out is empty, so a name builder must draw only from the lists that its
 * own race fills.
 */
#include "assets/civilisation/NameGenTemplate.h"

namespace {

// Has no special or starts, so human names are made of single pieces and endings alone. The "y"
// counts as a vowel here, which agrees with isConsonant in NameGenerator.cpp.
const NameGenTemplate HUMANS = {
    .vowels = {"a", "e", "i", "o", "u", "y"},
    .consonants = {"b", "c", "d", "g", "h", "ph", "ch", "k", "l", "m", "n", "p", "r", "s", "t", "v", "w", "sh"},
    .endings = {"ork", "ah", "ois", "nsin", "ona", "ina",  "insk", "ovo", "va", "od",  "irsk", "wa", "owo",  "irk",
                "ow",  "es", "go",  "on",   "owa", "dran", "drun", "be",  "ka", "ama", "kyo",  "ro", "poro", "to"},
    .kingdom_start = {"Great", "Holy", "Realm of the", "The"},
    .kingdom_endings = {"Empire", "Hegemony", "Kingdom", "Imperium", "of Sun", "of Moon", "Dynasty"},
};

const NameGenTemplate ORCS = {
    .vowels = {"a", "e", "o"},
    .consonants = {"d", "g", "k", "n", "p", "r", "t", "z"},
    .endings = {"igh", "ord", "uz", "duz", "rid", "ogh", "agh", "okh", "uh", "dzz", "ez", "az", "oz", "top", "urg"},
    .kingdom_start = {"Bloody", "Clan of ", "Axe of", "The", "Blood of", "Bad", "Strong", "Tall", "Red", "Green"},
    .kingdom_endings = {"Fighters", "Gang", "Band", "of Death", "Axes", "Clan", "Brothers", "Warriors", "Boyz",
                        "Horde"},
};

// The only table with starts. Among the 17 endings "on" and "ona" stand twice, so each has two
// places in the draw.
const NameGenTemplate ELVES = {
    .special = {"A'", "E'", "O'"},
    .starts = {"Ylh", "Emy", "Ny", "Ly", "If", "Se", "Am", "Yaa", "Omy", "Na", "Yg", "Yd", "Eo", "Yo", "O", "A"},
    .vowels = {"a", "e", "o"},
    .consonants = {"c", "d", "f", "h", "l", "m", "n", "r", "s", "t"},
    .endings = {"ua", "ra", "on", "ad", "nor", "ne", "hel", "on", "hil", "ore", "ora", "ona", "era", "eas", "ari",
                "adi", "ona"},
    .kingdom_start = {"Great", "Green", "Arrows of", "Spears of", "Ancient", "Royal"},
    .kingdom_endings = {"Keepers", "Forest", "Children", "Brothers", "of Fire", "of Rain", "of Earth", "Kingdom",
                        "Lands"},
};

const NameGenTemplate DWARVES = {
    .special = {"Dhun", "Dum", "Gor", "Ber", "Ger", "Kog", "Gul",  "Ther", "Thor", "Von",  "Gil", "Ver", "Vagh",
                "Gigh", "Deg", "Dig", "Bam", "Von", "Han", "Dhir", "Mugh", "Mul",  "Gorn", "Gan", "Bol", "Gal"},
    .vowels = {"a", "e", "o"},
    .consonants = {"b", "d", "g", "h", "k", "m", "n", "p", "r", "s", "t"},
    .endings = {"ahl", "uhm", "ril", "til", "rim", "dum", "al", "or", "uhr", "ihr", "or"},
    .kingdom_start = {"Miners of", "Great", "Rocky", "Spears of", "Ancient"},
    .kingdom_endings = {"Stones", "Rocks", "Boulders", "Mountain", "Mountains", "Miners", "Kingdom", "Shields", "Picks",
                        "Drunks"},
};

} // namespace

const NameGenTemplate& NameGenTemplate::of(RaceID pRace) {
    switch (pRace) {
    case RaceID::Orc: return ORCS;
    case RaceID::Elf: return ELVES;
    case RaceID::Dwarf: return DWARVES;
    default: return HUMANS;
    }
}
