#include "persistence/online/UploadManager.h"

#include "persistence/online/Auth.h"
#include "persistence/online/RequestQueue.h"
#include "platform/core/Log.h"
#include "platform/system/Device.h"
#include "ui/Interface.h"
#include "world/Config.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 10> TAG_NAMES = {"General",        "Realistic", "RealWorld", "Fantasy", "SciFi",
                                                        "PerfectBalance", "WorldWar",  "ArtToMap",  "Anime",   "Other"};

/// What the upload queue is sent: who shares, not what.
struct UploadQueueItem {
    std::string username;
    std::string userid;
    std::string reason;
    std::string error;
    std::string status;
    std::string version;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("username", username);
        pFields("userid", userid);
        pFields("reason", reason);
        pFields("error", error);
        pFields("status", status);
        pFields("version", version);
    }
};

RequestQueue::Verdict judge(const QueueItem& pItem) {
    if (pItem.status == "errored" || pItem.status == "upload_error") return RequestQueue::Verdict::Failure;
    if (pItem.status == "upload_done") return RequestQueue::Verdict::Success;
    return RequestQueue::Verdict::WatchOn;
}

RequestQueue queue("map_upload_queue", judge);

} // namespace

std::string_view nameOf(WorldTagType pTag) {
    return TAG_NAMES[static_cast<size_t>(pTag)];
}

bool UploadManager::uploadsAvailable() {
    if (!Config::servicesAvailable) {
        Log::info("The online services are not available");
        return false;
    }
    if (!Auth::isLoggedIn) {
        Log::info("not logged in");
        return false;
    }
    return true;
}

void UploadManager::clickUploadSlot() {
    if (!uploadsAvailable()) return;
    uploadSlot();
    Interface::hideAllWindows(true);
}

void UploadManager::uploadSlot() {
    if (!uploadsAvailable()) return;
    uploadMetaData([](const std::string& pErrorReason) {
        if (!pErrorReason.empty()) Log::info("Error happened {}", pErrorReason);
    });
}

void UploadManager::uploadMetaData(Callback pCallback) {
    queue.send(createMapMetaDataAsJSON(),
               [callback = std::move(pCallback)](const std::string& pError, const QueueItem&) { callback(pError); });
}

std::string UploadManager::createMapMetaDataAsJSON() {
    const AccountClient::User* user = Auth::user ? &*Auth::user : nullptr;
    return RequestQueue::itemText(UploadQueueItem{.username = user ? user->displayName : "",
                                                  .userid = user ? user->id : "",
                                                  .status = "created",
                                                  .version = std::string(Device::applicationVersion())});
}

void UploadManager::finalUpload() {
    Log::info("{}", worldName);
    Log::info("{}", worldDescription);
    for (const WorldTagType tag : worldTags) Log::info("{}", nameOf(tag));
}

void UploadManager::deleteUpload() {
    Interface::hideAllWindows(true);
}

std::string UploadManager::getRoundedTimestamp() {
    return RequestQueue::getRoundedTimestamp();
}
