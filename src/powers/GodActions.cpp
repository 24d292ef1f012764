/*
 * Fills one shared list on the first init, which later calls leave alone, and finds entries in it
 * by exact name.
 */
#include "powers/GodActions.h"

namespace GodActions {

void init() {
    if (!list.empty()) return;
    list = {{"height"}, {"temperature"}, {"rainfall"},  {"small"}, {"normal"},    {"big"},
            {"huge"},   {"draw"},        {"lightning"}, {"city"},  {"meteorite"}, {"ant"}};
}

const GodAction* get(std::string_view pName) {
    for (const GodAction& action : list) {
        if (action.name == pName) return &action;
    }
    return nullptr;
}

} // namespace GodActions
