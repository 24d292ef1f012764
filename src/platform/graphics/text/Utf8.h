// Between the UTF-8 that all texts are kept in and whole characters.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Damaged bytes become the replacement character.
std::u32string decode(std::string_view pText);
std::string encode(std::u32string_view pText);

/// The number of characters.
int length(std::string_view pText);
/// At most `pCount` characters: a longer text keeps one fewer, and ends in an ellipsis. What it keeps are the text's
/// own bytes, damaged ones too.
std::string shortened(std::string_view pText, int pCount);
std::string toUpper(std::string_view pText);

} // namespace Utf8
