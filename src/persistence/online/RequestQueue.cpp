#include "persistence/online/RequestQueue.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "world/Config.h"

#include <chrono>
#include <vector>

namespace {

constexpr size_t BUCKET_DIGITS = 5;

std::vector<RequestQueue*>& allQueues() {
    static std::vector<RequestQueue*> queues;
    return queues;
}

} // namespace

std::string itemTextOf(std::string pRecordText) {
    // The record's closing brace gives way to the placeholder for the database's time.
    pRecordText.pop_back();
    return pRecordText + R"( , "timestamp": {".sv" : "timestamp"} } )";
}

RequestQueue::RequestQueue(std::string_view pName, Judge pJudge, Unsubscribing pUnsubscribing)
    : name(pName), judge(pJudge), unsubscribing(pUnsubscribing) {
    allQueues().push_back(this);
}

std::string RequestQueue::bucketOf(int64_t pSecondsSince1970) {
    return std::to_string(pSecondsSince1970).substr(0, BUCKET_DIGITS);
}

std::string RequestQueue::getRoundedTimestamp() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return bucketOf(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

void RequestQueue::send(std::string pItemText, Callback pCallback) {
    unsubscribe();
    callback = std::move(pCallback);
    if (!Config::servicesAvailable) {
        Log::warning("The online services are not available");
        return finish(std::string(FALLBACK_ERROR));
    }
    std::optional<std::string> key = Database::pushKey();
    if (!key) {
        Log::error("No key for {} could be made: the system gave no secure chance", name);
        return finish(std::string(FALLBACK_ERROR));
    }
    itemKey = std::move(*key);
    itemPath = fmt::format("{}/{}/{}", name, getRoundedTimestamp(), itemKey);
    secondsLeft = TIME_LIMIT_SECONDS;
    // The text holds a password: it goes into the request and is never logged.
    Database::write(itemPath, std::move(pItemText), [this, number = ++requestNumber](const std::string& pError) {
        if (number == requestNumber) written(pError);
    });
}

void RequestQueue::written(const std::string& pError) {
    if (!isWaiting()) return;
    if (!pError.empty()) {
        Log::error("Writing to {} failed: {}", name, pError);
        return finish(std::string(FALLBACK_ERROR));
    }
    Log::info("to {}/{}/{}", name, getRoundedTimestamp(), itemKey);
    watchId = Database::watch(itemPath, [this](const Database::Snapshot& pSnapshot) { itemChanged(pSnapshot); });
}

void RequestQueue::itemChanged(const Database::Snapshot& pSnapshot) {
    if (!pSnapshot.error.empty()) {
        Log::error("Reading {} failed: {}", name, pSnapshot.error);
        return;
    }
    // Gone, or never stored: the worker will not answer it now.
    if (!pSnapshot.value) return finish(std::string(FALLBACK_ERROR));
    const std::optional<QueueItem> item = Json::read<QueueItem>(pSnapshot.value->dump());
    if (!item) {
        // Watched on all the same: the worker may yet write a proper answer over it.
        Log::error("The answer in {} is not a queue item", name);
        return;
    }
    const Verdict verdict = judge(*item);
    if (verdict == Verdict::WatchOn) {
        Log::info("nothing we can do");
    } else if (verdict == Verdict::Success) {
        finish({}, *item);
    } else {
        const std::string& text = !item->reason.empty() ? item->reason : item->error;
        finish(text.empty() ? std::string(FALLBACK_ERROR) : text, *item);
    }
}

void RequestQueue::finish(const std::string& pError, const QueueItem& pItem) {
    // Unsubscribed first, so that the callback may send the next request.
    const Callback handOver = std::move(callback);
    unsubscribe();
    handOver(pError, pItem);
}

void RequestQueue::unsubscribe() {
    callback = nullptr;
    ++requestNumber;
    if (watchId == 0) return;
    if (unsubscribing == Unsubscribing::Logged) Log::info("UNSUBSCRIBING");
    Database::unwatch(std::exchange(watchId, 0));
}

void RequestQueue::updateAll(float pElapsed) {
    for (RequestQueue* queue : allQueues()) {
        if (!queue->isWaiting()) continue;
        queue->secondsLeft -= pElapsed;
        if (queue->secondsLeft > 0) continue;
        Log::warning("No answer in {} in time", queue->name);
        queue->finish(std::string(FALLBACK_ERROR));
    }
}
