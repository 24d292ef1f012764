// A file that the game keeps by itself and can no longer make sense of gives way to a fresh one. It is first copied
// beside itself, as NAME.damaged, so that what it held is not lost without a trace: only the latest is kept.
#pragma once

#include <string>
#include <string_view>

namespace DamagedFile {

std::string pathFor(const std::string& pPath);

/// Copies the bytes and logs one line, saying what the file held (`pWhat`, as in "The options") and what follows
/// (`pInstead`). The same bytes are kept and told of once a run. False when no copy could be written: the file must
/// then stay as it is.
bool keepAside(const std::string& pPath, std::string_view pBytes, std::string_view pWhat, std::string_view pInstead);

} // namespace DamagedFile
