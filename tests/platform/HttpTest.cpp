/*
 * Checks which addresses may be reached, that a refusal is reported like any other failure, and
 * that oversized answers are cut off. Requests are queued with send(), and their callbacks run
 * from update(), so each test has to step the transfers itself. The size test runs against a
 * server on this machine.
 */
#include "platform/online/Http.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

TEST(Http, ReachesOnlySecureAddressesOrThisMachine) {
    // The host has to be compared whole: 127.0.0.1.example.org begins like the loopback address
    // but names another machine.
    const std::pair<std::string, bool> CASES[] = {
        {"https://example.org/versions/pc.json", true},
        {"http://127.0.0.1:8080/a.json", true},
        {"http://localhost/a.json", true},
        {"http://[::1]:9/a.json", true},
        {"http://example.org/a.json", false},
        {"http://127.0.0.1.example.org/a.json", false},
        {"ftp://127.0.0.1/a.json", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [address, allowed] : CASES) EXPECT_EQ(Http::mayReach(address), allowed) << address;
}

TEST(Http, ARefusedAddressFailsLaterAndConnectsNowhere) {
    std::optional<Http::Response> answer;
    Http::send(Http::Method::Put, "http://example.org/register_queue/1/k.json", "{}",
               [&](const Http::Response& pResponse) { answer = pResponse; });
    // A callback that ran inside send() would surprise callers that are still changing their own
    // state, so even an immediate refusal waits for update().
    EXPECT_FALSE(answer) << "answered in the middle of the caller's work";
    Http::update();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->succeeded());
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(Http::transfersStarted(), 0);
}

namespace {

/// Steps the transfers until the answer comes, or for ten seconds.
Http::Response answerTo(const std::string& pAddress) {
    std::optional<Http::Response> answer;
    Http::send(Http::Method::Get, pAddress, {}, [&](const Http::Response& pResponse) { answer = pResponse; });
    // 2000 rounds of 5 ms make the ten seconds; the loop ends early once the callback has filled
    // the answer.
    for (int i = 0; i < 2000 && !answer; ++i) {
        Http::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return answer.value_or(Http::Response{.error = "no answer in ten seconds"});
}

} // namespace

TEST(Http, AnAnswerLongerThanAnyRealOneFailsWhileItArrives) {
    LoopbackServer server;
    const std::string longest(Http::MAX_ANSWER_BYTES, 'a');
    server.storeText("longest", longest);
    // One byte over the limit, while the text before it fits exactly, so the limit itself is still
    // allowed.
    server.storeText("too_long", longest + 'a');
    std::atomic<size_t> endlessBytesSent = 0;
    server.server.Get("/endless", [&](const httplib::Request&, httplib::Response& pResponse) {
        // No length is given beforehand, and the body never ends.
        pResponse.set_chunked_content_provider("application/json", [&](size_t, httplib::DataSink& pSink) {
            static const std::string BLOCK(4096, '[');
            // Counted on the server's side while the test waits elsewhere, hence the atomic.
            endlessBytesSent += BLOCK.size();
            return pSink.write(BLOCK.data(), BLOCK.size());
        });
    });

    const Http::Response fits = answerTo(server.address() + "/longest.json");
    EXPECT_TRUE(fits.succeeded()) << fits.error;
    EXPECT_EQ(fits.body, longest);
    for (const std::string path : {"/too_long.json", "/endless"}) {
        const Http::Response refused = answerTo(server.address() + path);
        EXPECT_FALSE(refused.succeeded()) << path;
        EXPECT_EQ(refused.error, "the answer is larger than 64 KB") << path;
        // The part that did arrive is dropped, so a caller cannot mistake it for a whole answer.
        EXPECT_TRUE(refused.body.empty()) << path;
    }
    // What the network had in flight when the transfer stopped, and no more.
    EXPECT_LT(endlessBytesSent, size_t{16} << 20);
}
