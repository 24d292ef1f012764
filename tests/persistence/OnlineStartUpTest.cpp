/*
 * Checks that the game starts and keeps running whatever its online services do: no address at
 * all, a newer version, a server that is down, slow or sending rubbish, and the sending of
 * analytics events. Each test builds a whole game on a tiny map and runs frames by hand, with real
 * pauses in which the local server can answer. Version checks report through
 * VersionCheck::onlineVersion or an error line.
 */
#include "app/Game.h"
#include "persistence/Analytics.h"
#include "persistence/online/InitStuff.h"
#include "persistence/online/VersionCheck.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/online/AnalyticsClient.h"
#include "platform/online/Database.h"
#include "platform/online/Http.h"
#include "support/LoopbackServer.h"
#include "ui/GameInterface.h"
#include "world/Config.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

/// Frames until `pDone`, or ten seconds.
void framesUntil(Game& pGame, const std::function<bool()>& pDone) {
    // Running out of frames is not reported, so the caller checks the condition again.
    for (int i = 0; i < 1000 && !pDone(); ++i) {
        pGame.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TEST(OnlineStartUp, WithNoAddressTheServicesAreUpAndNothingIsSent) {
    Config::customMapSizeDefault = "tiny";
    Game game;
    for (int i = 0; i < 5; ++i) game.frame(1);
    EXPECT_TRUE(InitStuff::initiated);
    EXPECT_TRUE(Config::servicesAvailable);
    EXPECT_EQ(VersionCheck::onlineVersion, "");
    EXPECT_EQ(Http::transfersStarted(), 0);
    EXPECT_EQ(Log::errorCount(), 0);
}

TEST(OnlineStartUp, ANewerVersionShowsTheBadge) {
    Config::customMapSizeDefault = "tiny";
    LoopbackServer server;
    server.store("versions/unknown", "0.10.0");
    Game game;
    Widget& badge = *gameInterface().canvas.find("badge_update");
    // A frame runs before any address is set, to show that the badge starts hidden and appears
    // only through the version check.
    game.frame();
    EXPECT_FALSE(badge.isActive());
    Database::setAddress(server.address());
    VersionCheck::checkVersion();
    framesUntil(game, [&] { return badge.isActive(); });
    EXPECT_TRUE(badge.isActive());
}

TEST(OnlineStartUp, AServerThatIsDownSlowOrTalksRubbishLeavesTheGamePlayable) {
    Config::customMapSizeDefault = "tiny";
    LoopbackServer rubbish;
    rubbish.storeText("versions/unknown", "<html>");
    LoopbackServer slow;
    slow.store("versions/unknown", "0.9.4");
    slow.delay = std::chrono::seconds(1);
    // Nothing is meant to listen on this port, so the connection fails.
    const std::string down = "http://127.0.0.1:1";
    Game game;
    // The slow one last: until then nothing has given a version.
    for (const std::string& address : {down, rubbish.address(), slow.address()}) {
        const int errors = Log::errorCount();
        Database::setAddress(address);
        VersionCheck::checkVersion();
        const int64_t before = Time::frameCount;
        // Each address ends the loop in its own way: the failing ones by a new error line, the
        // slow one by giving a version.
        for (int i = 0; i < 1000 && Log::errorCount() == errors && VersionCheck::onlineVersion.empty(); ++i) {
            game.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Frames must go on while the answer is pending. A request that held up the frame would
        // leave the count only one higher.
        EXPECT_GT(Time::frameCount, before + 1) << address;
        EXPECT_FALSE(VersionCheck::isOutdated()) << address;
    }
    EXPECT_EQ(VersionCheck::onlineVersion, "0.9.4");
    EXPECT_EQ(Log::errorCount(), 2) << "rubbish and down";
}

TEST(OnlineStartUp, AComputerSendsOnlyTheStartUpsEvents) {
    Config::customMapSizeDefault = "tiny";
    LoopbackServer server;
    // The server calls its handler on a thread of its own, so the list is touched only under this
    // lock.
    std::mutex mutex;
    std::vector<std::string> events;
    server.server.Post("/events", [&](const httplib::Request& pRequest, httplib::Response&) {
        std::lock_guard lock(mutex);
        events.push_back(nlohmann::json::parse(pRequest.body)["name"]);
    });
    AnalyticsClient::setAddress(server.address());
    // Returns a copy made under the lock, so the caller can look at it while more events arrive.
    const auto received = [&] {
        std::lock_guard lock(mutex);
        return events;
    };
    Game game;
    // Before the start-up, and on a computer: nothing.
    Analytics::trackWindow("settings");
    for (int i = 0; i < 4; ++i) game.frame(1);
    ASSERT_TRUE(Config::servicesAvailable);
    // On a computer this event must be dropped; if it were sent, it would turn up among the three
    // names at the end.
    Analytics::LogEvent("open_help");
    framesUntil(game, [&] { return received().size() >= 2; });
    // From here the game no longer counts as running on a computer, so the next event is sent.
    Config::isComputer = false;
    Analytics::LogEvent("select_power", "powerID", "rain");
    framesUntil(game, [&] { return received().size() >= 3; });
    // The two start-up events travel side by side, so either may arrive first.
    std::vector<std::string> got = received();
    ASSERT_EQ(got.size(), 3U);
    // Only the first two are sorted. The third was logged after both had arrived, so its place is
    // fixed.
    std::sort(got.begin(), got.begin() + 2);
    EXPECT_EQ(got, (std::vector<std::string>{"data", "login", "select_power"}));
}
