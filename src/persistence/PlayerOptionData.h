// One named switch or text: a player's option, or a world law.
#pragma once

#include <string>

struct PlayerOptionData {
    std::string name;
    bool boolVal = true;
    std::string stringVal;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("name", name);
        pFields("boolVal", boolVal);
        pFields("stringVal", stringVal);
    }
};
