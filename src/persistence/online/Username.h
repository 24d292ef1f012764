// Player names: their form, checked here, and whether one is taken, asked of the database's table of names. A name
// becomes a path in the database, so its form is strict.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Username {

constexpr size_t MIN_LENGTH = 6;
constexpr size_t MAX_LENGTH = 16;

/// 6 to 16 ASCII letters, digits, "-" and "_".
bool isValid(std::string_view pName);
/// A name of the wrong form is free at once, and nothing is asked. One that cannot be checked counts as taken.
void isTaken(const std::string& pName, std::function<void(bool)> pCallback);

} // namespace Username
