// Names for new worlds, such as "Red Realm" and "Isles of Rain".
#pragma once

#include <string>

namespace WorldNameGenerator {

std::string generateName();

} // namespace WorldNameGenerator
