// Bytes made smaller, or fit to be text. Decoding gives nothing for damaged input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

/// The standard alphabet, padded, on one line.
std::string encode(std::string_view pBytes);

/// White space is ignored.
std::optional<std::string> decode(std::string_view pText);

} // namespace Base64

namespace Zlib {

/// One zlib stream, at the highest level.
std::string compress(std::string_view pBytes);

/// Also nothing for a stream that would grow beyond `pMaxSize`.
std::optional<std::string> decompress(std::string_view pStream, size_t pMaxSize);
/// The same, where `pAccepts` sees each piece as it comes, and stops the stream, with nothing, by answering false.
std::optional<std::string> decompress(std::string_view pStream, size_t pMaxSize,
                                      const std::function<bool(std::string_view pPiece)>& pAccepts);

} // namespace Zlib
