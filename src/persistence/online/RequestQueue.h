// A request that the server's worker answers, rather than a call to a service: one item written into a queue of the
// database, under the time bucket of its writing and a key made here, and watched until the worker writes its outcome
// into the item. Each queue has one request in flight at a time.
#pragma once

#include "platform/online/Database.h"
#include "platform/storage/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// The fields of an item that the worker answers in, as read back. Registration and login items are written as it.
struct QueueItem {
    std::string username;
    std::string password;
    std::string email;
    std::string reason;
    std::string error;
    std::string status;
    std::string version;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("username", username);
        pFields("password", password);
        pFields("email", email);
        pFields("reason", reason);
        pFields("error", error);
        pFields("status", status);
        pFields("version", version);
    }
};

class RequestQueue {
public:
    enum class Verdict { Failure, Success, WatchOn };
    using Judge = Verdict (*)(const QueueItem& pItem);
    /// An empty error for success; the item holds the worker's answer.
    using Callback = std::function<void(const std::string& pError, const QueueItem& pItem)>;

    /// A request that the worker has not answered by then has failed, and the controls are the player's again.
    static constexpr float TIME_LIMIT_SECONDS = 30;
    static constexpr std::string_view FALLBACK_ERROR = "An error occured";

    /// The login queue stops watching without a word.
    enum class Unsubscribing { Logged, Silent };

    RequestQueue(std::string_view pName, Judge pJudge, Unsubscribing pUnsubscribing = Unsubscribing::Logged);

    /// The record as its text, with the database's own time of storing added.
    template <class Record>
    static std::string itemText(const Record& pRecord);

    /// Forgets the request before, if any. Without the online services it fails at once.
    void send(std::string pItemText, Callback pCallback);
    /// Stops watching, and the request's outcome goes nowhere.
    void unsubscribe();
    bool isWaiting() const { return static_cast<bool>(callback); }
    const std::string& key() const { return itemKey; }

    /// The first five digits of the seconds since 1970: a new bucket every 100,000 seconds.
    static std::string getRoundedTimestamp();
    static std::string bucketOf(int64_t pSecondsSince1970);

    /// Runs down the time limits of the requests in flight.
    static void updateAll(float pElapsed);

private:
    void written(const std::string& pError);
    void itemChanged(const Database::Snapshot& pSnapshot);
    void finish(const std::string& pError, const QueueItem& pItem = {});

    std::string name;
    Judge judge;
    Unsubscribing unsubscribing;
    std::string itemKey;
    std::string itemPath;
    Callback callback;
    Database::WatchId watchId = 0;
    /// Tells the answer to a write from that to an earlier one.
    int requestNumber = 0;
    float secondsLeft = 0;
};

std::string itemTextOf(std::string pRecordText);

template <class Record>
std::string RequestQueue::itemText(const Record& pRecord) {
    return itemTextOf(Json::write(pRecord));
}
