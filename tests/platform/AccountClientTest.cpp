/*
 * Signs in against a server on this machine that gives one unusable answer after another. Each
 * time the failure must come in the expected words, carry no service error and leave no user
 * signed in. The server's handler reads whichever case the loop last put in `answering`, so the
 * cases run strictly one after another.
 */
#include "platform/online/AccountClient.h"
#include "platform/online/Http.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

TEST(AccountClient, AnAnswerBeyondItsBoundsOrOfTheWrongKindSignsNobodyIn) {
    LoopbackServer server;
    AccountClient::setAddress(server.address());
    std::string huge(size_t{50} << 20, 'a');
    // The quotes make the whole text one valid JSON string, so only its size is left to refuse.
    huge.front() = huge.back() = '"';
    struct Case {
        int status;
        std::string answer, failure;
    };
    // These 60,000 characters stay below 64 KB (65,536), so the depth bound is met and not the
    // size bound.
    const std::string deep = std::string(30'000, '[') + std::string(30'000, ']');
    const Case CASES[] = {
        {200, deep, "the answer nests deeper than 16 levels"},
        {200, huge, "the answer is larger than 64 KB"},
        {200, R"(["u1", "ruler1"])", "the account service gave no user"},
        {200, R"({"id": 7})", "the account service gave no user"},
        // A failure's reason is only taken from an answer within the bounds.
        {400, R"({"code": 14, "message": )" + deep + "}", "the server answered 400"},
    };
    std::atomic<const Case*> answering = nullptr;
    server.server.Post("/sign_in", [&](const httplib::Request&, httplib::Response& pResponse) {
        pResponse.status = answering.load()->status;
        pResponse.set_content(answering.load()->answer, "application/json");
    });
    for (const Case& each : CASES) {
        answering = &each;
        std::optional<AccountClient::Outcome> outcome;
        AccountClient::signIn("ruler@example.org", "secret123",
                              [&](const AccountClient::Outcome& pOutcome) { outcome = pOutcome; });
        // Waits at least 10 seconds, 2000 rounds of 5 ms, before the case counts as unanswered.
        for (int i = 0; i < 2000 && !outcome; ++i) {
            Http::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(outcome) << each.failure;
        EXPECT_FALSE(outcome->succeeded) << each.failure;
        EXPECT_EQ(outcome->failure, each.failure);
        EXPECT_FALSE(outcome->serviceError) << each.failure;
        EXPECT_EQ(AccountClient::currentUser(), nullptr) << each.failure;
    }
}
