// The named choices that the interface's world buttons offer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct GodAction {
    std::string name = "god_action";
};

namespace GodActions {

inline std::vector<GodAction> list;

void init();

/// An absent name gives nothing.
const GodAction* get(std::string_view pName);

} // namespace GodActions
