/*
 * Fills in the register, login, password reset and upload windows against a server on this machine
 * and checks what the player sees, what reaches the server and what is logged. Registrations,
 * uploads and sign-ins by name travel as queue items that the worker function answers, while
 * signing in by address and asking for a reset go straight to HTTP handlers. Answers arrive in
 * real time, so the tests run frames until a condition holds and only then check. The log text
 * doubles as a signal for steps that leave no trace in a window.
 */
#include "app/Game.h"
#include "persistence/online/Auth.h"
#include "persistence/online/InitStuff.h"
#include "persistence/online/RequestQueue.h"
#include "persistence/online/UploadManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/online/AccountClient.h"
#include "platform/online/Database.h"
#include "platform/online/Http.h"
#include "platform/widgets/InputField.h"
#include "support/InterfaceFixture.h"
#include "support/LoopbackServer.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"

#include <gtest/gtest.h>

namespace {

// This pair is the only one the sign-in handler accepts. The tests also search the log for the
// password, so it must be a text that would not turn up there by chance.
constexpr std::string_view PASSWORD = "secret123";
constexpr std::string_view EMAIL = "ruler@example.org";

/// The worker: names with "bad" in them fail, the rest succeed.
nlohmann::json work(const std::string& pQueue, nlohmann::json pItem) {
    // An item without a username falls back to the empty text, which holds no "bad", and so
    // succeeds.
    const bool bad = pItem.value("username", "").find("bad") != std::string::npos;
    if (pQueue == "register") {
        pItem["status"] = bad ? "registration_error" : "registration_done";
        if (bad) pItem["reason"] = "That name is not allowed";
    } else if (pQueue == "login") {
        // The queue only turns a name into an address. The item for "ruler1" comes back with
        // EMAIL, and the password is then checked by the /sign_in handler.
        pItem["status"] = bad ? "login_error" : "looked_up";
        if (bad)
            pItem["error"] = "No such player";
        else
            pItem["email"] = EMAIL;
    } else {
        // Every queue other than the two above is answered as an upload.
        pItem["status"] = bad ? "upload_error" : "upload_done";
    }
    // The item is a copy with the answer added, so whatever the game wrote into it goes back along
    // with the status.
    return pItem;
}

class AccountWindows : public InterfaceFixture {
protected:
    // The order matters: worker, handlers and both addresses are in place before the game is made,
    // so its first request already finds this server.
    AccountWindows() {
        Config::customMapSizeDefault = "tiny";
        Config::authEnabled = true;
        server.worker = work;
        server.server.Post("/sign_in", [](const httplib::Request& pRequest, httplib::Response& pResponse) {
            const auto request = nlohmann::json::parse(pRequest.body);
            if (request["email"] == EMAIL && request["password"] == PASSWORD) {
                pResponse.set_content(R"({"id":"u1","displayName":"ruler1","email":"ruler@example.org"})",
                                      "application/json");
            } else {
                // The login window is expected to show its own wording for this refusal, whereas
                // the reset window shows the message of its handler as it stands.
                pResponse.status = 400;
                pResponse.set_content(R"({"code":14,"message":"no such user"})", "application/json");
            }
        });
        server.server.Post("/password_reset", [](const httplib::Request& pRequest, httplib::Response& pResponse) {
            if (nlohmann::json::parse(pRequest.body)["email"] == EMAIL)
                return pResponse.set_content("{}", "application/json");
            // Reached only for an unknown address, as the accepted one has returned above.
            pResponse.status = 400;
            pResponse.set_content(R"({"code":14,"message":"There is no player with that address"})",
                                  "application/json");
        });
        InitStuff::databaseAddress = server.address();
        AccountClient::setAddress(server.address());
        game.emplace();
        // The services start three seconds in.
        for (int i = 0; i < 4 && !Config::servicesAvailable; ++i) game->frame(1);
        // The loop before this moves game time on by up to four one-second frames; this wait then
        // gives the services real time to come up and fails the test if they don't.
        waitFor([] { return Config::servicesAvailable; });
    }

    // The game's requests end before the server that answers them goes.
    ~AccountWindows() override { game.reset(); }

    /// Frames, as the player would see them, until `pDone` or ten seconds.
    void waitFor(const std::function<bool()>& pDone) {
        // Each round sleeps as well as running a frame, because the server answers in real time,
        // however many frames the game has run.
        for (int i = 0; i < 1000 && !pDone(); ++i) {
            game->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asks once more after the last round. A failed ASSERT leaves only this function, so the
        // calling test carries on with its next line.
        ASSERT_TRUE(pDone());
    }

    // Puts away whatever an earlier step left open, then lets the slide finish so that the fields
    // can be clicked. The id must be a known one, as the result of the lookup is dereferenced
    // unchecked.
    ScrollWindow& open(std::string_view pScreenId) {
        ScrollWindow::hideAllEvent(false);
        ScrollWindow& window = *WindowLibrary::get(pScreenId);
        window.clickShow();
        frames(SLIDE_FRAMES);
        return window;
    }

    /// Only a moment after it: what a click sends is to be seen on its way.
    void click(std::string_view pName) { InterfaceFixture::click(pName, 2); }

    // Replaces the content of a field: the click focuses it, the old text is cleared, the new text
    // comes in as keyboard input and Return ends the entry. Without the clearing, a second call
    // for the same field would add to the first name.
    void type(std::string_view pField, std::string_view pText) {
        click(pField);
        auto& field = static_cast<InputField&>(*gameInterface().canvas.find(pField));
        field.setText("");
        Input::Inject::text(pText);
        frames(2);
        Input::Inject::key(Key::Return, true);
        frames(1);
        Input::Inject::key(Key::Return, false);
        frames(1);
    }

    /// Both pages of the registration window filled in, and the account asked for.
    void sendRegistration(std::string_view pUsername) {
        type("register_username", pUsername);
        // The button stays blocked until the server has answered whether the name is free, so a
        // click made at once would be lost.
        waitFor([] { return clickable("register_continue"); });
        click("register_continue");
        type("register_email", EMAIL);
        type("register_password", PASSWORD);
        // Returns with the request still on its way; the caller waits for the outcome it expects.
        click("register_create");
    }

    static std::string status(ScrollWindow& pWindow) { return static_cast<Label*>(pWindow.find("status"))->text(); }
    static std::string fieldText(std::string_view pName) {
        return static_cast<InputField*>(gameInterface().canvas.find(pName))->text();
    }
    static bool shows(std::string_view pName) { return gameInterface().canvas.find(pName)->isActiveInTree(); }
    // Adds to shows() that the button is enabled: a blocked button is still visible.
    static bool clickable(std::string_view pName) {
        return shows(pName) && gameInterface().canvas.find(pName)->interactable;
    }

    // These members are gone before the base class gives up the game, which is why the destructor
    // has to end the game itself.
    LoopbackServer server;
    std::string logged;
    // Declared after the text it writes to, so it is destroyed first and cannot append to a dead
    // string. It listens before the constructor body runs and so also catches the start of the
    // game.
    Log::Listener listener{[this](LogType, std::string_view pLine) { logged += fmt::format("{}\n", pLine); }};
};

TEST_F(AccountWindows, RegisterAndSignInWithTheNewAccount) {
    ScrollWindow& window = open("register");
    sendRegistration("ruler1");
    // The controls are locked from the click until the answer, success or refusal.
    EXPECT_TRUE(Config::lockGameControls);
    waitFor([] { return Auth::isLoggedIn; });
    EXPECT_TRUE(shows("register_success"));
    EXPECT_FALSE(Config::lockGameControls);
    EXPECT_EQ(fieldText("register_password"), "");
    EXPECT_EQ(Auth::displayName, "ruler1");
    ASSERT_EQ(server.items().size(), 1u);
    // The server keeps the item as the game sent it, with "created" in place of the status the
    // worker returned.
    EXPECT_NE(server.items()[0].find(R"("status":"created")"), std::string::npos);
    EXPECT_EQ(logged.find(PASSWORD), std::string::npos) << "the password was logged";
    EXPECT_EQ(status(window), "");
}

TEST_F(AccountWindows, ARefusedRegistrationShowsTheWorkersReason) {
    ScrollWindow& window = open("register");
    sendRegistration("badruler");
    waitFor([&] { return !status(window).empty(); });
    EXPECT_EQ(status(window), "That name is not allowed");
    EXPECT_FALSE(Config::lockGameControls);
    EXPECT_FALSE(Auth::isLoggedIn);
    EXPECT_EQ(fieldText("register_password"), "");
}

TEST_F(AccountWindows, ANameTakenOrOfTheWrongFormBlocksTheFirstPage) {
    // Stored in lower case while the player types a capital N: the two must count as the same
    // name.
    server.store("usernames/takenname", "u7");
    ScrollWindow& window = open("register");
    type("register_username", "takenName");
    waitFor([&] { return !status(window).empty(); });
    EXPECT_EQ(status(window), "Username is already taken, pick another!");
    EXPECT_FALSE(clickable("register_continue"));

    // The answer about the taken name comes only after the player has typed a free one.
    const auto answersHandled = [this] {
        int count = 0;
        for (size_t at = logged.find("task is completed!"); at != std::string::npos;
             at = logged.find("task is completed!", at + 1))
            ++count;
        return count;
    };
    // The first check of the name has already logged lines of its own, so only the difference of
    // two from here on counts.
    const int handledBefore = answersHandled();
    // With the reads held back, the question about takenName is still open when freeName1 is
    // typed, and both answers come in after it.
    server.holdReads = true;
    type("register_username", "takenName");
    type("register_username", "freeName1");
    waitFor([this] { return server.readsHeld == 2; });
    server.holdReads = false;
    // Waiting for both matters: a check after the first answer alone could pass before the
    // outdated one had its chance to block the button.
    waitFor([&] { return answersHandled() == handledBefore + 2; });
    EXPECT_EQ(status(window), "");
    EXPECT_TRUE(clickable("register_continue"));

    // Two letters fall short of six, which needs no server, so the refusal is checked without a
    // wait.
    type("register_username", "no");
    EXPECT_EQ(status(window), "Invalid username - only use letters and numbers. At least 6 characters.");
    EXPECT_FALSE(clickable("register_continue"));
}

TEST_F(AccountWindows, SignInByNameGoesThroughTheQueueFirst) {
    ScrollWindow& window = open("login");
    type("login_name", "badruler");
    type("login_password", PASSWORD);
    click("login_sign_in");
    // The form gives way while the request runs, so its return marks the answer.
    waitFor([] { return shows("login_form"); });
    EXPECT_EQ(status(window), "No such player");
    EXPECT_EQ(fieldText("login_password"), "");

    type("login_name", "ruler1");
    type("login_password", PASSWORD);
    click("login_sign_in");
    waitFor([] { return shows("login_logged"); });
    EXPECT_EQ(status(window), "You've been logged in successfully!");
    EXPECT_TRUE(Auth::isLoggedIn);
    EXPECT_EQ(fieldText("login_password"), "");
    // One item for the refused name and one for the accepted.
    EXPECT_EQ(server.items().size(), 2u);
    EXPECT_EQ(logged.find(PASSWORD), std::string::npos) << "the password was logged";
    EXPECT_EQ(logged.find("UNSUBSCRIBING"), std::string::npos) << "the login queue stops watching silently";

    click("login_sign_out");
    frames(2);
    EXPECT_TRUE(shows("login_form"));
    EXPECT_EQ(fieldText("login_name"), "ruler1") << "only the password goes";
    EXPECT_FALSE(Auth::isLoggedIn);
}

TEST_F(AccountWindows, SignInByNameAgainstAServerThatAnswersTooDeepFailsInTimeAndPlayGoesOn) {
    // Deep enough to overflow the stack of anything that walks it level by level in calls.
    server.textWorker = [](const std::string&) { return std::string(250'000, '[') + std::string(250'000, ']'); };
    ScrollWindow& window = open("login");
    type("login_name", "ruler1");
    type("login_password", PASSWORD);
    click("login_sign_in");
    const auto failedReads = [this] {
        int count = 0;
        for (size_t at = logged.find("Reading login_queue failed"); at != std::string::npos;
             at = logged.find("Reading login_queue failed", at + 1))
            ++count;
        return count;
    };
    // At least three reads have failed by now, yet the log names the failure once, and the window
    // is still waiting.
    waitFor([&] { return server.reads >= 3; });
    EXPECT_EQ(failedReads(), 1);
    EXPECT_TRUE(shows("login_loading"));
    // Hands the queue its whole time limit in one step, so that the request runs out without a
    // real wait.
    RequestQueue::updateAll(RequestQueue::TIME_LIMIT_SECONDS);
    frames(2);
    EXPECT_TRUE(shows("login_form"));
    EXPECT_EQ(status(window), "An error occured");
    EXPECT_FALSE(Auth::isLoggedIn);
}

TEST_F(AccountWindows, AWrongPasswordShowsTheServicesReason) {
    ScrollWindow& window = open("login");
    // An address in the name field needs no lookup, which the empty item list at the end confirms.
    type("login_name", EMAIL);
    type("login_password", "wrong1");
    click("login_sign_in");
    waitFor([&] { return !status(window).empty(); });
    EXPECT_EQ(status(window), "User or email does not exists");
    EXPECT_TRUE(shows("login_form"));
    // Straight to the account service, without the queue.
    EXPECT_TRUE(server.items().empty());
}

TEST_F(AccountWindows, ARequestBeforeTheServicesAreUpFailsAtOnce) {
    Config::servicesAvailable = false;
    ScrollWindow& login = open("login");
    type("login_name", EMAIL);
    type("login_password", PASSWORD);
    click("login_sign_in");
    // No wait comes before this check: the refusal has to be there within the two frames that
    // click() runs.
    EXPECT_EQ(status(login), "A login error happened");
    EXPECT_TRUE(shows("login_form"));
    EXPECT_EQ(fieldText("login_password"), "");

    ScrollWindow& reset = open("forgot_password");
    type("forgot_email", EMAIL);
    click("forgot_send");
    EXPECT_EQ(status(reset), "Something went wrong, please try again");
    EXPECT_TRUE(shows("forgot_send"));
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(Auth::isLoggedIn);
}

TEST_F(AccountWindows, APasswordResetMailIsAskedFor) {
    ScrollWindow& window = open("forgot_password");
    type("forgot_email", "stranger@example.org");
    click("forgot_send");
    waitFor([&] { return !status(window).empty(); });
    EXPECT_EQ(status(window), "There is no player with that address");
    EXPECT_TRUE(shows("forgot_send"));

    type("forgot_email", EMAIL);
    click("forgot_send");
    // Waits for the exact text, since "not empty" could be met by the refusal still standing from
    // the first try.
    waitFor([&] { return status(window) == "OK, check your email"; });
    EXPECT_FALSE(shows("forgot_send"));
    EXPECT_TRUE(shows("forgot_continue"));
}

TEST_F(AccountWindows, AnUploadNeedsASignedInPlayerAndOneOrTwoTags) {
    open("upload_world");
    type("upload_name", "Archipelago");
    click("tag_Fantasy");
    click("upload_send");
    // Nobody is signed in: nothing is sent, and the form stays.
    EXPECT_TRUE(WindowLibrary::get("upload_world")->isOpen());
    EXPECT_TRUE(server.items().empty());

    // Signs in past the login window. The callback does nothing, as the wait below watches the
    // shared login state instead.
    AccountClient::signIn(std::string(EMAIL), std::string(PASSWORD), [](const auto&) {});
    waitFor([] { return Auth::isLoggedIn; });
    // Fantasy is still chosen from the attempt that was refused, so these two make three. The
    // second click on Other takes it back to two.
    for (const char* tag : {"tag_Anime", "tag_Other"}) click(tag);
    EXPECT_FALSE(gameInterface().canvas.find("upload_send")->interactable) << "three tags";
    click("tag_Other");
    click("upload_send");
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(ScrollWindow::isWindowActive());
    // The window closes before the upload is finished; this log line tells that the game has
    // stopped watching the item.
    waitFor([&] { return logged.find("UNSUBSCRIBING") != std::string::npos; });
    ASSERT_EQ(server.items().size(), 1u);
    // Name and id are those the sign-in handler gave out, not anything typed into the form.
    EXPECT_NE(server.items()[0].find(R"("username":"ruler1","userid":"u1")"), std::string::npos);
    EXPECT_EQ(server.items()[0].find("Archipelago"), std::string::npos) << "the world stays here";
    EXPECT_EQ(logged.find("Error happened"), std::string::npos);
}

TEST_F(AccountWindows, AFailedUploadIsLogged) {
    AccountClient::signIn(std::string(EMAIL), std::string(PASSWORD), [](const auto&) {});
    waitFor([] { return Auth::isLoggedIn; });
    // Takes the place of the usual worker, which refuses only names with "bad" in them; ruler1
    // would otherwise succeed.
    server.worker = [](const std::string&, nlohmann::json pItem) {
        pItem["status"] = "upload_error";
        pItem["reason"] = "The shelf is full";
        return pItem;
    };
    open("upload_world");
    click("tag_General");
    click("upload_send");
    // The upload window is not consulted: the worker's reason has to appear in the log, after the
    // words "Error happened".
    waitFor([&] { return logged.find("Error happened The shelf is full") != std::string::npos; });
}

// Brings both tests to the same point: a registration the server has received, no answer to come,
// and the controls locked.
class UnansweredRegistration : public AccountWindows {
protected:
    UnansweredRegistration() {
        // The worker never comes.
        server.worker = nullptr;
        open("register");
        type("register_username", "ruler1");
        waitFor([] { return clickable("register_continue"); });
        click("register_continue");
        type("register_email", EMAIL);
        type("register_password", PASSWORD);
        click("register_create");
        // Without this wait a test could begin before the request has reached the server, and
        // would then try a different case.
        waitFor([this] { return !server.items().empty(); });
    }
};

TEST_F(UnansweredRegistration, GivesTheControlsBackAfterATime) {
    EXPECT_TRUE(Config::lockGameControls);
    const int64_t before = Time::frameCount;
    // Each round is one second of game time. Counting from 0 up to and including the limit allows
    // one round more than the limit has seconds, and the loop ends as soon as the controls are
    // free.
    for (int second = 0; second <= RequestQueue::TIME_LIMIT_SECONDS && Config::lockGameControls; ++second)
        game->frame(1);
    EXPECT_FALSE(Config::lockGameControls);
    EXPECT_GT(Time::frameCount, before);
    EXPECT_EQ(status(*WindowLibrary::get("register")), "An error occured");
}

TEST_F(UnansweredRegistration, GivesTheControlsBackWhenItsWindowCloses) {
    EXPECT_TRUE(Config::lockGameControls);
    // Escape, as the blocker keeps the pointer from the close button.
    Interface::goBack();
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(ScrollWindow::isWindowActive());
    EXPECT_FALSE(Config::lockGameControls);
    // Closing the window has to clear the password just as an answer would.
    EXPECT_EQ(fieldText("register_password"), "");
}

} // namespace
