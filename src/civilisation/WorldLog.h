// The world's history: kingdoms and cities founded and lost, kings, wars and revolts. It is not saved.
#pragma once

#include "platform/core/Handle.h"

#include <deque>
#include <string>
#include <string_view>

class Actor;
class City;
class Kingdom;

struct WorldLogMessage {
    /// A text key, and the values of its placeholders.
    std::string text;
    std::string special1;
    std::string special2;
    std::string special3;
    std::string date;

    // What the entry is about, for the camera to find.
    Handle<City> city;
    Handle<Kingdom> kingdom;
    Handle<Actor> unit;
};

class WorldLog {
public:
    /// Writes into the world's log. The entry is returned so that the caller can set its link.
    static WorldLogMessage& log(std::string_view pKey, std::string_view pSpecial1 = {}, std::string_view pSpecial2 = {},
                                std::string_view pSpecial3 = {});

    void clear() { list.clear(); }

    /// Newest first. Once it is full, the oldest entries drop out.
    std::deque<WorldLogMessage> list;
};
