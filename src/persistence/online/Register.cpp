#include "persistence/online/Register.h"

#include "persistence/online/RequestQueue.h"
#include "platform/system/Device.h"

namespace {

RequestQueue::Verdict judge(const QueueItem& pItem) {
    if (pItem.status == "errored" || pItem.status == "registration_error") return RequestQueue::Verdict::Failure;
    if (pItem.status == "registration_done") return RequestQueue::Verdict::Success;
    return RequestQueue::Verdict::WatchOn;
}

RequestQueue queue("register_queue", judge);

} // namespace

void Register::RegisterNewAccount(const std::string& pUsername, const std::string& pPassword, const std::string& pEmail,
                                  Callback pCallback) {
    queue.send(createRegisterQueueItemAsJSON(pUsername, pPassword, pEmail),
               [callback = std::move(pCallback)](const std::string& pError, const QueueItem&) { callback(pError); });
}

std::string Register::createRegisterQueueItemAsJSON(const std::string& pUsername, const std::string& pPassword,
                                                    const std::string& pEmail) {
    return RequestQueue::itemText(QueueItem{.username = pUsername,
                                            .password = pPassword,
                                            .email = pEmail,
                                            .status = "created",
                                            .version = std::string(Device::applicationVersion())});
}

std::string Register::getRoundedTimestamp() {
    return RequestQueue::getRoundedTimestamp();
}

void Register::UnsubscribeRegisterQueueListener() {
    queue.unsubscribe();
}
