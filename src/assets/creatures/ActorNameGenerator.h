// Names for the creatures of no civilised race.
#pragma once

#include <string>

namespace ActorNameGenerator {

std::string generateFirstName();

} // namespace ActorNameGenerator
