#include "platform/online/Http.h"

#include <gtest/gtest.h>

TEST(Http, ReachesOnlySecureAddressesOrThisMachine) {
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
    EXPECT_FALSE(answer) << "answered in the middle of the caller's work";
    Http::update();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->succeeded());
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(Http::transfersStarted(), 0);
}
