#include "assets/creatures/ActorNameGenerator.h"

#include "world/Toolbox.h"

#include <vector>

std::string ActorNameGenerator::generateFirstName() {
    static const std::vector<std::string_view> GROUPS[] = {
        {"ma", "ar", "a", "e", "i", "b", "c"},
        {"v", "m", "n", "k", "rk", "x", "rt"},
        {"o", "s", "a", "y", "e", "i"},
        {"m", "n", "a", "d"},
    };
    std::string name;
    for (const auto& group : GROUPS) name += Toolbox::getRandom(group);
    return Toolbox::firstLetterToUpper(std::move(name));
}
