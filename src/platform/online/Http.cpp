#include "platform/online/Http.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/core.h>
#include <memory>
#include <utility>
#include <vector>

namespace Http {
namespace {

constexpr long CONNECT_TIME_LIMIT_MS = 5000;

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    Response response;
    Callback callback;
    bool tooLarge = false;

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

struct Transfers {
    Transfers() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
    }
    ~Transfers() {
        for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
        running.clear();
        if (multi) curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    /// Refused before they began; answered at the next update like any other.
    std::vector<std::unique_ptr<Transfer>> refused;
    std::vector<std::function<void()>> answeredHere;
    int started = 0;
};

Transfers& transfers() {
    static Transfers all;
    return all;
}

size_t appendBody(char* pData, size_t pSize, size_t pCount, void* pTransfer) {
    auto& transfer = *static_cast<Transfer*>(pTransfer);
    const size_t bytes = pSize * pCount;
    // Returning less than was handed over ends the transfer with an error.
    if (transfer.response.body.size() + bytes > MAX_ANSWER_BYTES) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.response.body.append(pData, bytes);
    return bytes;
}

std::string partOf(CURLU* pUrl, CURLUPart pPart) {
    char* text = nullptr;
    if (curl_url_get(pUrl, pPart, &text, 0) != CURLUE_OK) return {};
    std::string part(text);
    curl_free(text);
    return part;
}

bool isLoopback(const std::string& pHost) {
    if (pHost == "localhost" || pHost == "[::1]") return true;
    return pHost.starts_with("127.") && std::ranges::all_of(pHost, [](char c) { return c == '.' || std::isdigit(c); });
}

void configure(Transfer& pTransfer, Method pMethod, const std::string& pAddress) {
    CURL* easy = pTransfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, pAddress.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // A proxy would carry plain http off this machine.
    if (pAddress.starts_with("http://")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TIME_LIMIT_MS);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_TIME_LIMIT_MS);
    // Refused before its first byte when the server says how long it is.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_ANSWER_BYTES));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &pTransfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &pTransfer);
    if (pMethod == Method::Get) return;
    pTransfer.headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, pTransfer.headers);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, pMethod == Method::Put ? "PUT" : "POST");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, pTransfer.body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(pTransfer.body.size()));
}

void refuse(std::unique_ptr<Transfer> pTransfer, std::string pReason) {
    pTransfer->response.error = std::move(pReason);
    transfers().refused.push_back(std::move(pTransfer));
}

/// Handed over only once it is out of every list, so that the callback may send again.
void finish(std::unique_ptr<Transfer> pTransfer) {
    pTransfer->callback(pTransfer->response);
}

void collectFinished() {
    Transfers& all = transfers();
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(all.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = std::ranges::find(all.running, message->easy_handle, &Transfer::easy);
        if (found == all.running.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(*found);
        all.running.erase(found);
        curl_multi_remove_handle(all.multi, transfer->easy);
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            transfer->response.status = static_cast<int>(status);
        } else if (transfer->tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED) {
            transfer->response.body.clear();
            transfer->response.error = fmt::format("the answer is larger than {} KB", MAX_ANSWER_BYTES >> 10);
        } else {
            transfer->response.error = curl_easy_strerror(message->data.result);
        }
        finish(std::move(transfer));
    }
}

} // namespace

bool mayReach(const std::string& pAddress) {
    CURLU* url = curl_url();
    const bool parsed = curl_url_set(url, CURLUPART_URL, pAddress.c_str(), 0) == CURLUE_OK;
    const std::string scheme = parsed ? partOf(url, CURLUPART_SCHEME) : "";
    const std::string host = parsed ? partOf(url, CURLUPART_HOST) : "";
    curl_url_cleanup(url);
    return scheme == "https" || (scheme == "http" && isLoopback(host));
}

void send(Method pMethod, const std::string& pAddress, std::string pBody, Callback pCallback) {
    Transfers& all = transfers();
    auto transfer = std::make_unique<Transfer>();
    transfer->body = std::move(pBody);
    transfer->callback = std::move(pCallback);
    if (!mayReach(pAddress)) return refuse(std::move(transfer), "only https, or http on this machine, is allowed");
    transfer->easy = all.multi ? curl_easy_init() : nullptr;
    if (!transfer->easy) return refuse(std::move(transfer), "the network library did not start");
    configure(*transfer, pMethod, pAddress);
    if (curl_multi_add_handle(all.multi, transfer->easy) != CURLM_OK) {
        return refuse(std::move(transfer), "the transfer could not begin");
    }
    ++all.started;
    all.running.push_back(std::move(transfer));
}

void update() {
    Transfers& all = transfers();
    for (auto& transfer : std::exchange(all.refused, {})) finish(std::move(transfer));
    for (auto& answer : std::exchange(all.answeredHere, {})) answer();
    if (all.running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(all.multi, &stillRunning);
    collectFinished();
}

void checkDependencies(std::function<void(std::string_view)> pCallback) {
    const curl_version_info_data* library = curl_version_info(CURLVERSION_NOW);
    std::string_view status = DEPENDENCIES_AVAILABLE;
    if (!transfers().multi)
        status = "the network library did not start";
    else if (!(library->features & CURL_VERSION_SSL))
        status = "the network library has no secure connections";
    transfers().answeredHere.emplace_back([callback = std::move(pCallback), status] { callback(status); });
}

int transfersStarted() {
    return transfers().started;
}

} // namespace Http
