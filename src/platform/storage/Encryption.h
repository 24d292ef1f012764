// The cipher of the options file: AES-256 in CBC mode, as Base64 text. It ties a file to its device and discourages
// editing; it keeps no secrets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Encryption {

std::string EncryptString(std::string_view pPlainText, std::string_view pPassPhrase);

/// Nothing, or now and then nonsense, for a wrong pass phrase or a damaged text.
std::optional<std::string> DecryptString(std::string_view pCipherText, std::string_view pPassPhrase);

/// The same two, with this device's pass phrase.
std::string encode(std::string_view pPlainText);
std::optional<std::string> decode(std::string_view pCipherText);

} // namespace Encryption
