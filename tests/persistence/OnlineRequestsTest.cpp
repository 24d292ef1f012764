/*
 * Tests the online requests against a local server, from checks on names, addresses and versions
 * to whole trips through a queue. A request stores an item, the server's worker changes it, and
 * the client reads it again until its status settles or time runs out. Nothing moves unless the
 * clients are stepped, so waiting means running update loops. The server's address and
 * Config::servicesAvailable are global and must be set before a request is made.
 */
#include "persistence/online/Auth.h"
#include "persistence/online/Login.h"
#include "persistence/online/Register.h"
#include "persistence/online/RequestQueue.h"
#include "persistence/online/UploadManager.h"
#include "persistence/online/Username.h"
#include "persistence/online/VersionCheck.h"
#include "platform/core/Log.h"
#include "platform/online/Database.h"
#include "platform/online/Http.h"
#include "platform/system/Device.h"
#include "support/LoopbackServer.h"
#include "world/Config.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace {

/// Steps the clients as the game's frames do, until `pDone` or that many frames, of ten milliseconds each.
void waitFor(const std::function<bool()>& pDone, int pFrames = 1000) {
    // Returns in the same way whether the condition held or the frames ran out, so the caller has
    // to check the outcome. The clients are told that a sixtieth of a second has passed while
    // about ten milliseconds really do: the default thousand frames take some ten real seconds but
    // count as almost seventeen for the queues.
    for (int i = 0; i < pFrames && !pDone(); ++i) {
        Http::update();
        Database::update(1.0f / 60);
        RequestQueue::updateAll(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TEST(Username, IsValidOnlyForSixToSixteenPlainCharacters) {
    // The first row tries the bounds with 5, 6, 16 and 17 characters. The accented name has a
    // permitted length, so it is refused for its letter, which is two bytes in UTF-8.
    const std::pair<std::string_view, bool> CASES[] = {
        {"abcde", false},      {"abc-_9", true},   {"abcdefghij-_4567", true}, {"abcdefghij-_45678", false},
        {"with blank", false}, {"dot.ted", false}, {"caf\xc3\xa9s1", false},   {"line1\nline2", false},
    };
    for (const auto& [name, valid] : CASES) EXPECT_EQ(Username::isValid(name), valid) << name;
}

TEST(Auth, TakesOnlyAPlainAddressAsAnEmail) {
    // A display name, angle brackets or a blank at either end is refused even when a good address
    // is inside, and so is an ending of one letter.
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
    // The parts compare as numbers: 0.10.0 is newer than 0.9.5 because 10 is greater than 9,
    // although as text it would sort first. Whatever is not exactly three plain numbers counts as
    // not outdated.
    const std::pair<std::string_view, bool> CASES[] = {
        {"0.10.0", true},   {"1.0.0", true}, {"0.9.6", true},  {"0.9.5", false}, {"0.9.4", false},  {"1.0", false},
        {"1.0.0.1", false}, {"", false},     {"1.x.0", false}, {"1..0", false},  {"-1.0.0", false},
    };
    // The expected results hold only against this version, so a change of version stops the test
    // here and calls for new cases.
    ASSERT_EQ(Device::applicationVersion(), "0.9.5");
    for (const auto& [online, outdated] : CASES) {
        VersionCheck::onlineVersion = online;
        EXPECT_EQ(VersionCheck::isOutdated(), outdated) << online;
    }
}

TEST(RequestQueue, BucketsAreTheFirstFiveDigitsOfTheSeconds) {
    // A ten-digit time loses its last five digits, so one bucket covers 100,000 seconds:
    // ...099,999 is still in 17650 and ...100,000 opens 17651.
    EXPECT_EQ(RequestQueue::bucketOf(1'765'000'000), "17650");
    EXPECT_EQ(RequestQueue::bucketOf(1'765'099'999), "17650");
    EXPECT_EQ(RequestQueue::bucketOf(1'765'100'000), "17651");
    // Past 2038 a 32-bit count would have turned negative.
    EXPECT_EQ(RequestQueue::bucketOf(int64_t{3'000'000'000}), "30000");
}

TEST(RequestQueue, AnItemIsItsRecordWithTheDatabasesTimeAdded) {
    // The text is compared as a whole, so field order and even the odd blanks near the end count.
    // The quote in the password must come out escaped, and the ".sv" object asks the database to
    // fill in its own time.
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
    // The third case has both texts and expects the reason, so the reason takes precedence; the
    // second has neither and gets the fallback.
    const Case CASES[] = {{"", "no room", "no room"}, {"", "", "An error occured"}, {"taken", "no room", "taken"}};
    for (const Case& each : CASES) {
        server.worker = [&each](const std::string&, nlohmann::json pItem) {
            pItem["status"] = "errored";
            pItem["reason"] = each.reason;
            pItem["error"] = each.error;
            return pItem;
        };
        // An optional keeps "no answer yet" apart from an answer with empty text, which is how
        // success is reported.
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
    // No frame has run since the request, so the answer must have been given before
    // RegisterNewAccount returned.
    EXPECT_EQ(answer, "An error occured");
    EXPECT_TRUE(server.items().empty());

    answer.reset();
    Config::servicesAvailable = true;
    Register::RegisterNewAccount("ruler1", "secret1", "r@example.org",
                                 [&](const std::string& pError) { answer = pError; });
    waitFor([&] { return answer.has_value(); });
    EXPECT_EQ(answer, "An error occured");
    // One item in all: the refused request stored none, and the second stored its item once.
    EXPECT_EQ(server.items().size(), 1u);
}

TEST(RequestQueue, ASecondRequestLeavesTheFirstsOutcomeUnheard) {
    LoopbackServer server;
    Database::setAddress(server.address());
    Config::servicesAvailable = true;
    std::vector<std::string> firstAnswers;
    std::vector<std::string> secondAnswers;
    bool watching = false;
    // This log line marks the moment when the first request has begun to wait for its item. The
    // text must match exactly: if the wording changes, the wait below runs to its last frame and
    // the test goes on without knowing the state of the first request.
    const Log::Listener listener([&](LogType, std::string_view pLine) { watching |= pLine == "nothing we can do"; });
    Register::RegisterNewAccount("ruler1", "secret1", "r@example.org",
                                 [&](const std::string& pError) { firstAnswers.push_back(pError); });
    waitFor([&] { return watching; });

    // The worker is set only now, so the first item was stored without one and is still unsettled.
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
    // Exactly one answer, and an empty one, means that the second request succeeded and did not
    // receive the first one's "late".
    EXPECT_EQ(secondAnswers, std::vector<std::string>{""});
}

TEST(Username, IsTakenAsksForTheLowerCaseNameAndTakesAnyValue) {
    LoopbackServer server;
    Database::setAddress(server.address());
    // Before the start-up nobody can say that a name is free.
    std::optional<bool> early;
    Username::isTaken("nobody", [&](bool pTaken) { early = pTaken; });
    // With the services not yet up, the answer comes at once, and it is "taken", the cautious one.
    EXPECT_EQ(early, true);
    Config::servicesAvailable = true;
    // The stored value is itself false, which tells a check for presence from a check for truth:
    // the name must still count as taken.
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
    // The callback has run before isTaken returns. This false means only that the name was not
    // looked up, so validity has to be checked separately with Username::isValid.
    EXPECT_EQ(answer, false);
}

namespace {

/// What no real database would answer: each must cost one error line and nothing else.
struct HostileAnswer {
    std::string_view name;
    std::string text;
};

std::vector<HostileAnswer> hostileAnswers() {
    // One text of 50 MB, and well-formed.
    std::string huge(size_t{50} << 20, 'a');
    // The quotes replace the first and last letter, so the whole is one JSON string of exactly 50
    // MB.
    huge.front() = huge.back() = '"';
    // The first text nests 250,000 arrays in 500,000 bytes. The second nests 30,000 in 60,000
    // bytes, so depth is also tried in a small answer. The last is sound JSON, but an array where
    // an object is expected.
    return {{"deep", std::string(250'000, '[') + std::string(250'000, ']')},
            {"deep and short", std::string(30'000, '[') + std::string(30'000, ']')},
            {"huge", std::move(huge)},
            {"of the wrong kind", R"(["registration_done", "upload_done", "r@example.org"])"}};
}

// Collects error lines for as long as it lives. The listener holds a pointer to this object, so it
// must not be copied or moved. The lines are declared first so that they are built before the
// listener and destroyed after it.
struct ErrorLines {
    std::vector<std::string> lines;
    Log::Listener listener{[this](LogType pType, std::string_view pLine) {
        if (pType == LogType::Error) lines.emplace_back(pLine);
    }};
};

using QueueRequest = std::function<void(std::function<void(const std::string& pError)>)>;

} // namespace

TEST(HostileServer, EveryQueueTakesAnUnreadableAnswerAsOneErrorAndFailsInTime) {
    Config::servicesAvailable = true;
    // The lambdas give three different requests one shape, a callback that takes only the error;
    // for the login the email is dropped.
    const std::pair<std::string_view, QueueRequest> QUEUES[] = {
        {"register_queue",
         [](auto pDone) { Register::RegisterNewAccount("ruler1", "secret1", "r@example.org", pDone); }},
        {"login_queue",
         [](auto pDone) {
             Login::GetEmailForUsername("ruler1", "secret1",
                                        [pDone](const std::string&, const std::string& pError) { pDone(pError); });
         }},
        {"map_upload_queue", [](auto pDone) { UploadManager::uploadMetaData(pDone); }},
    };
    for (const HostileAnswer& hostile : hostileAnswers()) {
        for (const auto& [queue, request] : QUEUES) {
            // Each pairing gets its own server, so the count of reads starts afresh.
            LoopbackServer server;
            Database::setAddress(server.address());
            server.textWorker = [&](const std::string&) { return hostile.text; };
            const ErrorLines errors;
            std::optional<std::string> answer;
            request([&](const std::string& pError) { answer = pError; });
            // The item is read again and again, and the same answer is no news.
            for (int frame = 0; frame < 1000 && server.reads < 4 && !answer; ++frame) {
                Http::update();
                // Each step counts as a quarter of a second, so the repeated reads come round
                // quickly. RequestQueue::updateAll is left out on purpose: the time limit cannot
                // run down before the four reads have happened.
                Database::update(0.25f);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            EXPECT_GE(server.reads, 4) << queue << ", " << hostile.name;
            // The whole time limit passes in one step, which makes the request give up without a
            // real wait.
            RequestQueue::updateAll(RequestQueue::TIME_LIMIT_SECONDS);
            // The last read ends here too, or the server would wait for it to take its answer.
            waitFor([] { return false; }, 20);
            EXPECT_EQ(answer, "An error occured") << queue << ", " << hostile.name;
            // At least four unreadable reads may cost just one line, so a repeated answer must not
            // be reported again.
            EXPECT_EQ(errors.lines.size(), 1u)
                << queue << ", " << hostile.name << ": " << fmt::format("{}", fmt::join(errors.lines, " | "));
        }
    }
}

TEST(HostileServer, TheVersionAndNameReadsTakeAnUnreadableAnswerAsOneError) {
    Config::servicesAvailable = true;
    for (const HostileAnswer& hostile : hostileAnswers()) {
        // A value of another kind is no version, and still a taken name.
        const size_t expectedErrors = hostile.name == "of the wrong kind" ? 0 : 1;
        LoopbackServer server;
        Database::setAddress(server.address());
        server.storeText("versions/unknown", hostile.text);
        server.storeText("usernames/ruler1", hostile.text);
        const ErrorLines errors;
        // The version is static and may hold a value from an earlier test or round, which would
        // spoil the check for an empty one.
        VersionCheck::onlineVersion = "";
        VersionCheck::checkVersion();
        std::optional<bool> taken;
        Username::isTaken("Ruler1", [&](bool pTaken) { taken = pTaken; });
        // There are two reads, one for the version and one for the name, hence twice the errors.
        // For the answer of the wrong kind that is zero, and the wait ends as soon as the name is
        // settled.
        waitFor([&] { return taken.has_value() && errors.lines.size() >= 2 * expectedErrors; });
        // Time for any line more.
        waitFor([] { return false; }, 20);
        // An answer that cannot be read counts as taken, so a broken server never makes a name
        // look free.
        EXPECT_EQ(taken, true) << hostile.name;
        EXPECT_EQ(VersionCheck::onlineVersion, "") << hostile.name;
        EXPECT_EQ(errors.lines.size(), 2 * expectedErrors) << hostile.name;
    }
}
