#include "persistence/online/Login.h"

#include "persistence/online/RequestQueue.h"
#include "platform/system/Device.h"

namespace {

/// An item that carries an e-mail address and a failure has failed.
RequestQueue::Verdict judge(const QueueItem& pItem) {
    if (pItem.status == "errored" || pItem.status == "login_error") return RequestQueue::Verdict::Failure;
    if (!pItem.email.empty()) return RequestQueue::Verdict::Success;
    return RequestQueue::Verdict::WatchOn;
}

RequestQueue queue("login_queue", judge, RequestQueue::Unsubscribing::Silent);

} // namespace

void Login::GetEmailForUsername(const std::string& pUsername, const std::string& pPassword, Callback pCallback) {
    queue.send(createLoginQueueItemAsJSON(pUsername, pPassword),
               [callback = std::move(pCallback)](const std::string& pError, const QueueItem& pItem) {
                   callback(pError.empty() ? pItem.email : "", pError);
               });
}

std::string Login::createLoginQueueItemAsJSON(const std::string& pUsername, const std::string& pPassword) {
    return RequestQueue::itemText(QueueItem{.username = pUsername,
                                            .password = pPassword,
                                            .status = "created",
                                            .version = std::string(Device::applicationVersion())});
}

std::string Login::getRoundedTimestamp() {
    return RequestQueue::getRoundedTimestamp();
}

void Login::UnsubscribeLoginQueueListener() {
    queue.unsubscribe();
}
