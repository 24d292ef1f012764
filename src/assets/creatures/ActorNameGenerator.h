// Names for the creatures of no civilised race.
#pragma once

#include <string>
#include <string_view>

namespace ActorNameGenerator {

/// One entry of every group, in order: groups are parted by "|", their entries by ",".
std::string generateName(std::string_view pTemplate);

std::string generateFirstName();

} // namespace ActorNameGenerator
