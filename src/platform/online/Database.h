// The game's hosted database: one tree of JSON values, each node read and written over the web as
// <address>/<path>.json, so that a plain web server is enough for reading. With no address the database holds
// nothing, stores nothing and sends nothing.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Database {

struct Snapshot {
    /// Empty when the database could not be asked, or gave an answer that is not JSON within the bounds of
    /// Http::MAX_ANSWER_BYTES and AnswerJson::MAX_DEPTH.
    std::string error;
    /// Nothing where nothing is stored.
    std::optional<nlohmann::json> value;
};

using Callback = std::function<void(const Snapshot&)>;
using WatchId = int;

/// Watched items are read again this often.
constexpr float WATCH_INTERVAL_SECONDS = 1;

void setAddress(std::string pAddress);

/// Every callback comes later, from `update`.
void read(std::string_view pPath, Callback pCallback);
/// `pJson` is stored as it stands; the callback receives an error text, empty on success.
void write(std::string_view pPath, std::string pJson, std::function<void(const std::string&)> pCallback);
/// A new child name, made here and unique among all players: its time of making, then twelve characters from the
/// system's secure source of chance. Nothing when that source fails.
std::optional<std::string> pushKey();

/// Calls `pHandler` with the value at `pPath` as it is, then after each change, until `unwatch`.
WatchId watch(std::string_view pPath, Callback pHandler);
void unwatch(WatchId pWatch);

void update(float pElapsed);

} // namespace Database
