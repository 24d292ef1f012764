/*
 * Makes a name by picking one entry from each group of a template and joining the picks in order.
 */
#include "assets/creatures/ActorNameGenerator.h"

#include "world/Toolbox.h"

#include <algorithm>

namespace {

/// The entry of that index among the entries of a group, which are parted by ",".
std::string_view entryOf(std::string_view pGroup, int pIndex) {
    // Cuts off one entry per step: index 2 of "m,n,a,d" leaves "a,d", so "a" is returned. Without
    // a comma, find gives npos, and adding 1 wraps to 0, so the last entry stays.
    for (; pIndex > 0; --pIndex) pGroup.remove_prefix(pGroup.find(',') + 1);
    return pGroup.substr(0, pGroup.find(','));
}

} // namespace

std::string ActorNameGenerator::generateName(std::string_view pTemplate) {
    std::string name;
    // The "<=" lets an empty last group through; it adds nothing.
    for (size_t start = 0; start <= pTemplate.size();) {
        const size_t end = std::min(pTemplate.find('|', start), pTemplate.size());
        const std::string_view group = pTemplate.substr(start, end - start);
        const int entries = static_cast<int>(std::count(group.begin(), group.end(), ',')) + 1;
        name += entryOf(group, Toolbox::randomInt(0, entries));
        start = end + 1;
    }
    return Toolbox::firstLetterToUpper(std::move(name));
}

std::string ActorNameGenerator::generateFirstName() {
    return generateName("ma,ar,a,e,i,b,c|v,m,n,k,rk,x,rt|o,s,a,y,e,i|m,n,a,d");
}
