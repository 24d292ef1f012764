// A lookup table by text that is searched with a string_view, without making a string. Never walk one: its order is
// arbitrary.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view pText) const { return std::hash<std::string_view>{}(pText); }
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
