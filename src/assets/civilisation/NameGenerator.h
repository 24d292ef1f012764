// Names for the people, cities and kingdoms of the civilised races, each in its race's style.
#pragma once

#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorGender.h"

#include <string>
#include <string_view>

enum class NameType { Unit, City, Kingdom };

namespace NameGenerator {

/// Loads the blocked words, once; every later call does nothing.
void init();

/// Replaces the blocked words, but for the few that are built in: one a line.
void setBlockedWords(std::string_view pLines);

/// Whether a blocked word stands anywhere in the name, in either case.
bool checkBlackList(std::string_view pName);

/// A race that is not civilised gets human names.
std::string getName(RaceID pRace, NameType pType, ActorGender pGender);

/// A city's name, often with a title before or after it.
std::string getKingdomName(RaceID pRace);

} // namespace NameGenerator
