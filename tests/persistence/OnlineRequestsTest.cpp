#include "persistence/online/Auth.h"
#include "persistence/online/Register.h"
#include "persistence/online/RequestQueue.h"
#include "persistence/online/Username.h"
#include "persistence/online/VersionCheck.h"
#include "platform/core/Log.h"
#include "platform/online/Database.h"
#include "platform/online/Http.h"
#include "platform/system/Device.h"
#include "support/LoopbackServer.h"
#include "world/Config.h"

#include <gtest/gtest.h>

namespace {

/// Steps the clients as the game's frames do, until `pDone` or that many frames, of ten milliseconds each.
void waitFor(const std::function<bool()>& pDone, int pFrames = 1000) {
    for (int i = 0; i < pFrames && !pDone(); ++i) {
        Http::update();
        Database::update(1.0f / 60);
        RequestQueue::updateAll(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TEST(Username, IsValidOnlyForSixToSixteenPlainCharacters) {
    const std::pair<std::string_view, bool> CASES[] = {
        {"abcde", false},      {"abc-_9", true},   {"abcdefghij-_4567", true}, {"abcdefghij-_45678", false},
        {"with blank", false}, {"dot.ted", false}, {"caf\xc3\xa9s1", false},   {"line1\nline2", false},
    };
    for (const auto& [name, valid] : CASES) EXPECT_EQ(Username::isValid(name), valid) << name;
}

TEST(Auth, TakesOnlyAPlainAddressAsAnEmail) {
    const std::pair<std::string_view, bool> CASES[] = {
        {"player@example.org", true},
        {"first.last+tag@mail.example.co", true},
        {"Player <player@example.org>", false},
        {"<player@example.org>", false},
        {" player@example.org", false},
        {"player@example.org ", false},
        {"player@example.o", false},
        {"player@example", false},
        {"player@@example.org", false},
        {"", false},
    };
    for (const auto& [email, valid] : CASES) EXPECT_EQ(Auth::isValidEmail(email), valid) << email;
}

TEST(VersionCheck, IsOutdatedOnlyForAGreaterVersionOfThreeNumbers) {
    const std::pair<std::string_view, bool> CASES[] = {
        {"0.10.0", true},   {"1.0.0", true}, {"0.9.6", true},  {"0.9.5", false}, {"0.9.4", false},  {"1.0", false},
        {"1.0.0.1", false}, {"", false},     {"1.x.0", false}, {"1..0", false},  {"-1.0.0", false},
    };
    ASSERT_EQ(Device::applicationVersion(), "0.9.5");
    for (const auto& [online, outdated] : CASES) {
        VersionCheck::onlineVersion = online;
        EXPECT_EQ(VersionCheck::isOutdated(), outdated) << online;
    }
}

TEST(RequestQueue, BucketsAreTheFirstFiveDigitsOfTheSeconds) {
    EXPECT_EQ(RequestQueue::bucketOf(1'765'000'000), "17650");
    EXPECT_EQ(RequestQueue::bucketOf(1'765'099'999), "17650");
    EXPECT_EQ(RequestQueue::bucketOf(1'765'100'000), "17651");
    // Past 2038 a 32-bit count would have turned negative.
    EXPECT_EQ(RequestQueue::bucketOf(int64_t{3'000'000'000}), "30000");
}

TEST(RequestQueue, AnItemIsItsRecordWithTheDatabasesTimeAdded) {
    EXPECT_EQ(Register::createRegisterQueueItemAsJSON("ruler1", "pa\"ss", "r@example.org"),
              R"({"username":"ruler1","password":"pa\"ss","email":"r@example.org","reason":"","error":"",)"
              R"("status":"created","version":"0.9.5" , "timestamp": {".sv" : "timestamp"} } )");
}

TEST(RequestQueue, AFailureGivesTheReasonElseTheErrorElseAFallback) {
    LoopbackServer server;
    Database::setAddress(server.address());
    Config::servicesAvailable = true;
    struct Case {
        std::string reason, error, expected;
    };
    const Case CASES[] = {{"", "no room", "no room"}, {"", "", "An error occured"}, {"taken", "no room", "taken"}};
    for (const Case& each : CASES) {
        server.worker = [&each](const std::string&, nlohmann::json pItem) {
            pItem["status"] = "errored";
            pItem["reason"] = each.reason;
            pItem["error"] = each.error;
            return pItem;
        };
        std::optional<std::string> answer;
        Register::RegisterNewAccount("ruler1", "secret1", "r@example.org",
                                     [&](const std::string& pError) { answer = pError; });
        waitFor([&] { return answer.has_value(); });
        EXPECT_EQ(answer, each.expected);
    }
}

TEST(RequestQueue, AVanishedItemOrAMissingServiceStillAnswers) {
    LoopbackServer server;
    Database::setAddress(server.address());
    // The worker takes the item away without a word.
    server.worker = [](const std::string&, const nlohmann::json&) { return nlohmann::json(); };
    std::optional<std::string> answer;
    Config::servicesAvailable = false;
    Register::RegisterNewAccount("ruler1", "secret1", "r@example.org",
                                 [&](const std::string& pError) { answer = pError; });
    EXPECT_EQ(answer, "An error occured");
    EXPECT_TRUE(server.items().empty());

    answer.reset();
    Config::servicesAvailable = true;
    Register::RegisterNewAccount("ruler1", "secret1", "r@example.org",
                                 [&](const std::string& pError) { answer = pError; });
    waitFor([&] { return answer.has_value(); });
    EXPECT_EQ(answer, "An error occured");
    EXPECT_EQ(server.items().size(), 1u);
}

TEST(RequestQueue, ASecondRequestLeavesTheFirstsOutcomeUnheard) {
    LoopbackServer server;
    Database::setAddress(server.address());
    Config::servicesAvailable = true;
    std::vector<std::string> firstAnswers;
    std::vector<std::string> secondAnswers;
    bool watching = false;
    const Log::Listener listener([&](LogType, std::string_view pLine) { watching |= pLine == "nothing we can do"; });
    Register::RegisterNewAccount("ruler1", "secret1", "r@example.org",
                                 [&](const std::string& pError) { firstAnswers.push_back(pError); });
    waitFor([&] { return watching; });

    server.worker = [](const std::string&, nlohmann::json pItem) {
        pItem["status"] = "registration_done";
        return pItem;
    };
    Register::RegisterNewAccount("ruler2", "secret2", "r@example.org",
                                 [&](const std::string& pError) { secondAnswers.push_back(pError); });
    // The worker turns the first down while the second waits.
    server.store(server.paths()[0], {{"status", "errored"}, {"reason", "late"}});
    waitFor([&] { return !secondAnswers.empty(); });
    // Time enough for the first item to be read twice more.
    waitFor([] { return false; }, 150);
    EXPECT_TRUE(firstAnswers.empty());
    EXPECT_EQ(secondAnswers, std::vector<std::string>{""});
}

TEST(Username, IsTakenAsksForTheLowerCaseNameAndTakesAnyValue) {
    LoopbackServer server;
    Database::setAddress(server.address());
    // Before the start-up nobody can say that a name is free.
    std::optional<bool> early;
    Username::isTaken("nobody", [&](bool pTaken) { early = pTaken; });
    EXPECT_EQ(early, true);
    Config::servicesAvailable = true;
    server.store("usernames/stored_false", false);
    server.store("usernames/someone", "u1");
    const std::pair<std::string, bool> CASES[] = {{"SomeOne", true}, {"stored_false", true}, {"nobody", false}};
    for (const auto& [name, taken] : CASES) {
        std::optional<bool> answer;
        Username::isTaken(name, [&](bool pTaken) { answer = pTaken; });
        waitFor([&] { return answer.has_value(); });
        EXPECT_EQ(answer, taken) << name;
    }
    // Not even asked.
    std::optional<bool> answer;
    Username::isTaken("no", [&](bool pTaken) { answer = pTaken; });
    EXPECT_EQ(answer, false);
}
