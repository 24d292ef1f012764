// The letters, syllables and titles from which one race's names are made. An entry that is repeated is more likely.
#pragma once

#include "assets/civilisation/Race.h"

#include <string_view>
#include <vector>

struct NameGenTemplate {
    using Words = std::vector<std::string_view>;

    /// Rarer beginnings: an elf's "A'", a dwarf's clan word.
    Words special;
    Words starts;
    Words vowels;
    Words consonants;
    Words endings;
    Words kingdom_start;
    Words kingdom_endings;

    /// A race that is not civilised has the humans'.
    static const NameGenTemplate& of(RaceID pRace);
};
