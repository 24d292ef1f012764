#include "platform/online/Database.h"

#include "platform/online/AnswerJson.h"
#include "platform/online/Http.h"

#include <array>
#include <chrono>
#include <openssl/rand.h>
#include <utility>
#include <vector>

namespace Database {
namespace {

/// So that keys sort by time, as in the database's own ordering.
constexpr std::string_view KEY_CHARACTERS = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr int KEY_TIME_CHARACTERS = 8;
constexpr int KEY_RANDOM_CHARACTERS = 12;
// So that each character takes six bits of a random byte, and every character is as likely.
static_assert(KEY_CHARACTERS.size() == 64);

struct Watch {
    WatchId id = 0;
    std::string path;
    Callback handler;
    float timer = 0;
    bool reading = false;
    /// The answer last handed on; nothing before the first.
    std::optional<std::string> lastAnswer;
    /// The failure last handed on, until an answer comes: a server that fails the same way each time says it once.
    std::string lastError;
};

std::string databaseAddress;
/// Answers that need no server, kept for the next update.
std::vector<std::function<void()>> answeredHere;
std::vector<Watch> watches;
WatchId lastWatchId = 0;

std::string addressOf(std::string_view pPath) {
    return fmt::format("{}/{}.json", databaseAddress, pPath);
}

Snapshot snapshotOf(const Http::Response& pResponse) {
    // A plain web server knows no "null" and says that it has no such file.
    if (pResponse.error.empty() && pResponse.status == 404) return {};
    if (!pResponse.succeeded()) {
        return {.error = pResponse.error.empty() ? fmt::format("the server answered {}", pResponse.status)
                                                 : pResponse.error};
    }
    AnswerJson::Parsed answer = AnswerJson::parse(pResponse.body);
    if (!answer.error.empty()) return {.error = std::move(answer.error)};
    if (answer.value.is_null()) return {};
    return {.value = std::move(answer.value)};
}

Watch* findWatch(WatchId pId) {
    const auto found = std::ranges::find(watches, pId, &Watch::id);
    return found == watches.end() ? nullptr : &*found;
}

void deliverToWatch(WatchId pId, const std::string& pAnswer, const Snapshot& pSnapshot) {
    Watch* watch = findWatch(pId);
    if (!watch) return;
    watch->reading = false;
    if (pSnapshot.error.empty()) {
        watch->lastError.clear();
        if (watch->lastAnswer == pAnswer) return;
        watch->lastAnswer = pAnswer;
    } else {
        if (watch->lastError == pSnapshot.error) return;
        watch->lastError = pSnapshot.error;
    }
    // A copy: the handler may unwatch, or watch anew.
    const Callback handler = watch->handler;
    handler(pSnapshot);
}

void poll(Watch& pWatch) {
    pWatch.reading = true;
    pWatch.timer = WATCH_INTERVAL_SECONDS;
    if (databaseAddress.empty()) {
        answeredHere.emplace_back([id = pWatch.id] { deliverToWatch(id, "null", {}); });
        return;
    }
    Http::send(Http::Method::Get, addressOf(pWatch.path), {}, [id = pWatch.id](const Http::Response& pResponse) {
        const Snapshot snapshot = snapshotOf(pResponse);
        deliverToWatch(id, snapshot.value ? snapshot.value->dump() : "null", snapshot);
    });
}

std::string timeCharacters() {
    auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string characters(KEY_TIME_CHARACTERS, '-');
    for (int i = KEY_TIME_CHARACTERS - 1; i >= 0; --i) {
        characters[i] = KEY_CHARACTERS[milliseconds % KEY_CHARACTERS.size()];
        milliseconds /= static_cast<int64_t>(KEY_CHARACTERS.size());
    }
    return characters;
}

} // namespace

void setAddress(std::string pAddress) {
    while (pAddress.ends_with('/')) pAddress.pop_back();
    databaseAddress = std::move(pAddress);
}

void read(std::string_view pPath, Callback pCallback) {
    if (databaseAddress.empty()) {
        answeredHere.emplace_back([callback = std::move(pCallback)] { callback({}); });
        return;
    }
    Http::send(Http::Method::Get, addressOf(pPath), {},
               [callback = std::move(pCallback)](const Http::Response& pResponse) { callback(snapshotOf(pResponse)); });
}

void write(std::string_view pPath, std::string pJson, std::function<void(const std::string&)> pCallback) {
    if (databaseAddress.empty()) {
        answeredHere.emplace_back([callback = std::move(pCallback)] { callback({}); });
        return;
    }
    Http::send(Http::Method::Put, addressOf(pPath), std::move(pJson),
               [callback = std::move(pCallback)](const Http::Response& pResponse) {
                   if (pResponse.succeeded()) return callback({});
                   callback(pResponse.error.empty() ? fmt::format("the server answered {}", pResponse.status)
                                                    : pResponse.error);
               });
}

std::optional<std::string> pushKey() {
    // A login item holds the typed password, and whoever knows its key can read it: the key must not be guessed.
    std::array<unsigned char, KEY_RANDOM_CHARACTERS> draws{};
    if (RAND_bytes(draws.data(), static_cast<int>(draws.size())) != 1) return std::nullopt;
    std::string key = timeCharacters();
    for (const unsigned char draw : draws) key += KEY_CHARACTERS[draw % KEY_CHARACTERS.size()];
    return key;
}

WatchId watch(std::string_view pPath, Callback pHandler) {
    watches.push_back({.id = ++lastWatchId, .path = std::string(pPath), .handler = std::move(pHandler)});
    poll(watches.back());
    return lastWatchId;
}

void unwatch(WatchId pWatch) {
    std::erase_if(watches, [pWatch](const Watch& pEach) { return pEach.id == pWatch; });
}

void update(float pElapsed) {
    for (auto& answer : std::exchange(answeredHere, {})) answer();
    // By id: a handler that a poll calls may change the list.
    for (size_t i = 0; i < watches.size(); ++i) {
        Watch& each = watches[i];
        if (each.reading) continue;
        each.timer -= pElapsed;
        if (each.timer <= 0) poll(each);
    }
}

} // namespace Database
