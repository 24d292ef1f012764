#include "persistence/DamagedFile.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace DamagedFile {
namespace {

/// What was kept in this run, by path and a digest of the bytes. The statistics are loaded twice at the start of a
/// game, and their damage is told of once.
std::vector<std::pair<std::string, size_t>> kept;

} // namespace

std::string pathFor(const std::string& pPath) {
    return pPath + ".damaged";
}

bool keepAside(const std::string& pPath, std::string_view pBytes, std::string_view pWhat, std::string_view pInstead) {
    const std::pair<std::string, size_t> copy(pPath, std::hash<std::string_view>{}(pBytes));
    if (std::ranges::find(kept, copy) != kept.end()) return true;
    if (!Files::write(pathFor(pPath), pBytes)) return false;
    kept.push_back(copy);
    Log::warning("{} in {} were damaged: they are kept as {}, and {}", pWhat, pPath, pathFor(pPath), pInstead);
    return true;
}

} // namespace DamagedFile
