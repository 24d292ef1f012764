/*
 * Puts each new message at the front of the world's deque, first dropping the one at the back when
 * the platform's limit is reached.
 */
#include "civilisation/WorldLog.h"

#include "world/Config.h"
#include "world/MapBox.h"

#include <fmt/core.h>

namespace {

constexpr size_t LIMIT_ON_COMPUTERS = 200;
constexpr size_t LIMIT_ON_PHONES = 40;

} // namespace

WorldLogMessage& WorldLog::log(std::string_view pKey, std::string_view pSpecial1, std::string_view pSpecial2,
                               std::string_view pSpecial3) {
    std::deque<WorldLogMessage>& entries = world().worldLog->list;
    const size_t limit = Config::isComputer ? LIMIT_ON_COMPUTERS : LIMIT_ON_PHONES;
    if (entries.size() >= limit) entries.pop_back();

    const MapStats& clock = world().mapStats;
    // The reference stays good until this entry itself is dropped, since a deque does not move its
    // elements when others come or go at its ends.
    WorldLogMessage& entry = entries.emplace_front();
    entry.text = pKey;
    entry.special1 = pSpecial1;
    entry.special2 = pSpecial2;
    entry.special3 = pSpecial3;
    // The clock counts from zero: year 0 and month 0 read "y:1, m:1".
    entry.date = fmt::format("y:{}, m:{}", int64_t{clock.year} + 1, int64_t{clock.month} + 1);
    return entry;
}
