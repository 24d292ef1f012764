// A web server on this machine for one test, standing in for the game's database, account service and the worker
// that answers the request queues. It runs on a thread of its own; the game only ever sees it through the network.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

class LoopbackServer {
public:
    /// What the worker makes of a new queue item: the item as it is to be read from then on.
    using Worker = std::function<nlohmann::json(const std::string& pQueue, nlohmann::json pItem)>;
    /// A worker that answers with any text at all, JSON or not, whatever the item.
    using TextWorker = std::function<std::string(const std::string& pQueue)>;

    LoopbackServer() {
        // One request a connection, so that stopping waits for no idle client.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        server.Get(R"(/(.*)\.json)", [this](const httplib::Request& pRequest, httplib::Response& pResponse) {
            if (holdReads) {
                ++readsHeld;
                while (holdReads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --readsHeld;
            }
            ++reads;
            std::lock_guard lock(mutex);
            const auto found = values.find(pRequest.matches[1]);
            std::this_thread::sleep_for(delay);
            pResponse.set_content(found == values.end() ? "null" : found->second, "application/json");
        });
        server.Put(R"(/(([a-z_]+)_queue/.*)\.json)",
                   [this](const httplib::Request& pRequest, httplib::Response& pResponse) {
                       std::lock_guard lock(mutex);
                       writtenItems.push_back(pRequest.body);
                       writtenPaths.push_back(pRequest.matches[1]);
                       if (textWorker) {
                           values[pRequest.matches[1]] = textWorker(pRequest.matches[2]);
                       } else {
                           nlohmann::json item = nlohmann::json::parse(pRequest.body);
                           values[pRequest.matches[1]] = (worker ? worker(pRequest.matches[2], item) : item).dump();
                       }
                       pResponse.set_content("{}", "application/json");
                   });
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        server.stop();
        thread.join();
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port); }

    void store(const std::string& pPath, const nlohmann::json& pValue) { storeText(pPath, pValue.dump()); }

    /// Whatever the test likes, JSON or not.
    void storeText(const std::string& pPath, std::string pText) {
        std::lock_guard lock(mutex);
        values[pPath] = std::move(pText);
    }

    /// The texts of the queue items written so far.
    std::vector<std::string> items() {
        std::lock_guard lock(mutex);
        return writtenItems;
    }

    /// Where they were written, in the same order.
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex);
        return writtenPaths;
    }

    /// For handlers of its own, set before the first request.
    httplib::Server server;
    Worker worker;
    /// Takes the place of `worker` when set.
    TextWorker textWorker;
    /// Before every answer to a read.
    std::chrono::milliseconds delay{0};
    /// While set, reads wait unanswered, so that a test decides when their answers go out.
    std::atomic<bool> holdReads = false;
    std::atomic<int> readsHeld = 0;
    /// Reads answered or begun so far.
    std::atomic<int> reads = 0;

private:
    std::mutex mutex;
    std::map<std::string, std::string> values;
    std::vector<std::string> writtenItems;
    std::vector<std::string> writtenPaths;
    int port = 0;
    std::thread thread;
};
