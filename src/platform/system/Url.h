// Web and mail addresses.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Url {

/// A blank becomes "+", and a reserved or non-ASCII byte "%" with two lower-case hexadecimal digits.
std::string escape(std::string_view pText);

/// Hands an http, https or mailto address to the player's browser or mail program, with no shell in between. Anything
/// else, an empty address included, opens nothing.
bool open(const std::string& pAddress);

/// Lets tests and the scenario driver take the place of the browser.
void setOpener(std::function<bool(const std::string&)> pOpener);

} // namespace Url
