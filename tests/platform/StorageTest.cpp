/*
 * Tries file writing, the per-user data folder, text encodings and link opening, mostly against
 * real files. The file tests share a pattern: put files in place, provoke a failure, then check
 * the contents, the names left in the folder and sometimes the log's error count. Several change
 * state that belongs to the whole process, such as resource limits, environment variables, the
 * simulated lack of room or the data folder's path, so the order of their steps matters. Where a
 * change cannot be undone, or where two writers must run at once, the work is done in forked
 * children.
 */
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/system/Url.h"
#include "support/OtherCopy.h"
#include "support/PlainUserRights.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <pwd.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Every name in the folder, links and leftovers included.
std::set<std::string> namesIn(const std::string& pFolder) {
    std::set<std::string> names;
    // The iterator does not go into subfolders, so a folder counts as one name.
    for (const auto& entry : std::filesystem::directory_iterator(pFolder)) names.insert(entry.path().filename());
    return names;
}

/// Written as something other than the game would write it, so that nothing of the game's own checks is on the way.
void plant(const std::string& pPath, std::string_view pBytes) {
    std::filesystem::create_directories(std::filesystem::path(pPath).parent_path());
    std::ofstream(pPath, std::ios::binary) << pBytes;
}

bool isLink(const std::string& pPath) {
    // Looks at the link itself, not at its target. With an error code, a name that does not exist
    // gives false instead of an exception.
    std::error_code error;
    return std::filesystem::is_symlink(pPath, error);
}

} // namespace

TEST(Files, AreWrittenIntoNewFoldersAndDeletedWithThem) {
    const std::string path = DataFolder::path("saves/save1/map.json");
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    const std::string bytes("a\0b", 3);
    // The first text is the longer one, so any of it left behind by the second write would show.
    ASSERT_TRUE(Files::write(path, "an earlier, longer file"));
    ASSERT_TRUE(Files::write(path, bytes));
    EXPECT_EQ(Files::read(path), bytes);
    // The file has 3 bytes. A bound of 2 gives nothing at all, not the first two bytes.
    EXPECT_FALSE(Files::read(path, 2));
    EXPECT_FALSE(Files::read(DataFolder::path("saves")));

    EXPECT_TRUE(Files::remove(DataFolder::path("saves/save1")));
    EXPECT_FALSE(Files::exists(path));
}

TEST(Files, TellAnAbsentFileFromOneThatIsThereButCannotBeRead) {
    using Status = Files::Reading::Status;
    ASSERT_TRUE(Files::write(DataFolder::path("kept"), "the player's own"));
    ASSERT_TRUE(Files::write(DataFolder::path("locked"), "the player's own"));
    ASSERT_TRUE(Files::write(DataFolder::path("large"), std::string(1001, 'x')));
    ASSERT_TRUE(Files::createFolder(DataFolder::path("folder")));
    // The mode bits alone would not stop the superuser from reading, so the rights are lowered as
    // well, after the files have been made.
    std::filesystem::permissions(DataFolder::path("locked"), std::filesystem::perms::none);
    const PlainUserRights plainUser;

    struct Case {
        const char* name;
        Status status;
        std::error_condition error;
    };
    // A path that leads through a file, as kept/inside does, counts as absent and not as an error.
    // A caller may start afresh when a file is absent, but doing so for an unreadable one could
    // replace the player's data.
    const Case cases[] = {
        {"kept", Status::Read, {}},
        {"absent", Status::Absent, {}},
        {"kept/inside", Status::Absent, {}},
        {"locked", Status::Unreadable, std::errc::permission_denied},
        {"folder", Status::Unreadable, std::errc::is_a_directory},
        {"large", Status::Unreadable, std::errc::file_too_large},
    };
    for (const Case& file : cases) {
        const Files::Reading reading = Files::tryRead(DataFolder::path(file.name), 1000);
        EXPECT_EQ(reading.status, file.status) << file.name;
        // An empty condition stands for no error, and an absent file is expected to report none.
        EXPECT_EQ(reading.error, file.error) << file.name << ": " << reading.error.message();
        EXPECT_EQ(reading.bytes, file.status == Status::Read ? "the player's own" : "") << file.name;
        EXPECT_EQ(Files::read(DataFolder::path(file.name), 1000).has_value(), file.status == Status::Read) << file.name;
    }
    // The bound is inclusive: 1001 bytes are refused at 1000 and read at 1001.
    EXPECT_EQ(Files::tryRead(DataFolder::path("large"), 1001).bytes.size(), 1001u);
}

TEST(Files, AWriteThatFailsPartWayKeepsTheEarlierFile) {
    const std::string path = DataFolder::path("map.json");
    ASSERT_TRUE(Files::write(path, "earlier"));
    const int errors = Log::errorCount();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit on file size plays the full disk: of the 2000 bytes, no more than 1000 can be
    // written. The hard limit stays as it was, because an ordinary process could not raise it
    // again.
    const rlimit fullDisk{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
    // Going over the limit sends this signal, which by default ends the process. Ignored, it lets
    // the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = Files::write(path, std::string(2000, 'x'));
    // Lifted before the checks, so that no other file this process writes is held to 1000 bytes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(Files::read(path), "earlier");
    // The half-written temporary file is gone too; .lock belongs to the data folder itself.
    EXPECT_EQ(namesIn(DataFolder::path()), (std::set<std::string>{".lock", "map.json"}));
}

TEST(Files, ARenameThatFailsLeavesWhatStoodThereAndNoTemporaryFile) {
    // A folder that holds something cannot be replaced by a file.
    const std::string path = DataFolder::path("saves/save2");
    ASSERT_TRUE(Files::write(path + "/map.json", "earlier"));
    EXPECT_FALSE(Files::write(path, "a file in its place"));
    EXPECT_EQ(Files::read(path + "/map.json"), "earlier");
    // The new bytes could be written in full here, and it is the last step that fails, so the
    // cleanup has to cover that step too.
    EXPECT_EQ(namesIn(DataFolder::path("saves")), std::set<std::string>{"save2"});
}

TEST(Files, AFailureThatLastsIsLoggedOnceUntilAWriteSucceeds) {
    const std::string path = DataFolder::path("stats.json");
    const int errors = Log::errorCount();
    // With 0 every write fails for lack of room; -1 further down lifts this again.
    Files::runOutOfRoomAfter(0);
    for (int tries = 0; tries < 3; ++tries) EXPECT_FALSE(Files::write(path, "counts"));
    EXPECT_EQ(Log::errorCount(), errors + 1);

    Files::runOutOfRoomAfter(-1);
    EXPECT_TRUE(Files::write(path, "counts"));
    Files::runOutOfRoomAfter(0);
    // The success in between makes this a new failure, which is logged again: two errors for four
    // failed writes.
    EXPECT_FALSE(Files::write(path, "later counts"));
    Files::runOutOfRoomAfter(-1);
    EXPECT_EQ(Log::errorCount(), errors + 2);
    EXPECT_EQ(Files::read(path), "counts");
}

TEST(Files, NeverWriteThroughALinkAtAnyName) {
    // What a slot folder copied in from elsewhere may carry: links at the names that temporary files once had, and in
    // the place of a file itself.
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.path() + "/the player's own";
    plant(outside, "not a world");
    // Two of the links stand exactly where files are about to be written, the other five at names
    // that a writer or a folder check might use on the way.
    const std::string slot = DataFolder::path("saves/save1");
    // The files themselves are replaced, links and all; the others stay as they are.
    const std::string replaced[] = {slot + "/map.json", slot + "/preview.png"};
    const std::string links[] = {replaced[0],
                                 replaced[1],
                                 slot + "/map.json.tmp",
                                 slot + "/preview.png.tmp",
                                 DataFolder::path("stats.json.tmp"),
                                 DataFolder::path(".writable"),
                                 DataFolder::path(".writable.tmp")};
    std::filesystem::create_directories(slot);
    for (const std::string& link : links) std::filesystem::create_symlink(outside, link);

    // Renaming a file over a link replaces the link, whereas opening the link for writing would
    // have changed the file outside.
    ASSERT_TRUE(Files::writeTogether({{slot + "/map.json", "world"}, {slot + "/preview.png", "picture"}}));
    ASSERT_TRUE(Files::write(DataFolder::path("stats.json"), "counts"));
    ASSERT_TRUE(Files::checkFolder(DataFolder::path()));

    EXPECT_EQ(Files::read(outside), "not a world");
    EXPECT_EQ(Files::read(slot + "/map.json"), "world");
    EXPECT_EQ(Files::read(slot + "/preview.png"), "picture");
    for (const std::string& link : links) {
        // The search reaches the end for a link that is not in the replaced list, so true is
        // expected for those five and false for the two files.
        EXPECT_EQ(isLink(link), std::ranges::find(replaced, link) == std::end(replaced)) << link;
    }
    EXPECT_EQ(namesIn(slot), (std::set<std::string>{"map.json", "map.json.tmp", "preview.png", "preview.png.tmp"}));
}

TEST(Files, WritersOfOneFileNeverShareATemporaryFile) {
    // Outside the data folder, which only one process may write in.
    const TemporaryFolder shared;
    const std::string path = shared.path() + "/map.json";
    constexpr int WRITES = 300;
    // The two texts differ in both letter and length, so a mixture or a cut-off copy equals
    // neither.
    const std::string contents[] = {std::string(64 << 10, 'a'), std::string(96 << 10, 'b')};
    // The file has to exist before the first read, since a read that finds nothing is counted as
    // torn.
    ASSERT_TRUE(Files::write(path, contents[0]));
    std::vector<pid_t> writers;
    for (const std::string& content : contents) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            int failures = 0;
            // The call returns the reason for a failure, so a result that tests as true is a
            // failed write.
            for (int i = 0; i < WRITES; ++i) failures += Files::writeSilently(path, content) ? 1 : 0;
            // Leaves without running the exit handlers and destructors that the child shares with
            // the test program. An exit status keeps 8 bits, so 256 failures would look like 0
            // without the cap.
            _exit(std::min(failures, 255));
        }
        writers.push_back(writer);
    }
    int torn = 0;
    for (int reads = 0; reads < WRITES; ++reads) {
        const std::optional<std::string> read = Files::read(path);
        // A reader must see one whole text or the other at any moment, because the rename swaps
        // the files in one step.
        torn += read == contents[0] || read == contents[1] ? 0 : 1;
    }
    for (const pid_t writer : writers) {
        int status = 0;
        // Waiting also makes sure that both writers are done before the folder is listed for
        // leftovers.
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "writes failed";
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(namesIn(shared.path()), std::set<std::string>{"map.json"});
}

TEST(Files, WhatACrashLeftIsClearedWhenTheFolderIsNextHeld) {
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.path() + "/kept";
    plant(outside, "not the game's");
    // What is cleared has a tag of twelve small letters or digits between the file's name and
    // .tmp, and lies in the data folder, in a slot or in the logs.
    const std::string leftovers[] = {"stats.json.0123456789ab.tmp", "saves/save3/map.json.k3x9q0m2ab7c.tmp",
                                     "logs/error_1.log.zzzzzzzzzzzz.tmp"};
    // Each of these misses the pattern in some way: no tag, a tag of four characters, no .tmp
    // ending, or a place deeper than a slot folder.
    const std::string others[] = {"notes.tmp", "saves/save3/map.json", "saves/save3/map.json.tmp",
                                  "saves/save3/map.json.0123.tmp", "saves/save3/deeper/still/x.0123456789ab.tmp"};
    for (const std::string& name : leftovers) plant(DataFolder::path(name), "half a file");
    for (const std::string& name : others) plant(DataFolder::path(name), "kept");
    // A link is left alone even if its name fits the pattern, and a slot that is itself a link is
    // not entered, so the clearing stays within the data folder.
    std::filesystem::create_symlink(outside, DataFolder::path("vellmoraData.aaaaaaaaaaaa.tmp"));
    std::filesystem::create_symlink(elsewhere.path(), DataFolder::path("saves/save4"));
    plant(elsewhere.path() + "/map.json.bbbbbbbbbbbb.tmp", "not the game's");

    // The call returns a refusal if there is one, so false means that the folder is now held.
    ASSERT_FALSE(DataFolder::hold());
    for (const std::string& name : leftovers) EXPECT_FALSE(Files::exists(DataFolder::path(name))) << name;
    for (const std::string& name : others) EXPECT_EQ(Files::read(DataFolder::path(name)), "kept") << name;
    EXPECT_TRUE(isLink(DataFolder::path("vellmoraData.aaaaaaaaaaaa.tmp")));
    EXPECT_EQ(Files::read(outside), "not the game's");
    EXPECT_EQ(Files::read(elsewhere.path() + "/map.json.bbbbbbbbbbbb.tmp"), "not the game's");
}

TEST(Files, APairIsReplacedWholeOrNotAtAll) {
    // Nothing can be renamed over a folder: the picture's rename fails after the map's is done.
    for (const bool earlier : {true, false}) {
        const std::string slot = DataFolder::path(earlier ? "saved" : "empty");
        const std::string map = slot + "/map.json";
        if (earlier) {
            ASSERT_TRUE(Files::write(map, "earlier world"));
        }
        // The folder inside keeps preview.png from being empty.
        ASSERT_TRUE(Files::createFolder(slot + "/preview.png/inside"));

        EXPECT_EQ(Files::replaceTogether({{map, "new world"}, {slot + "/preview.png", "new picture"}}),
                  Files::Together::EarlierKept)
            << earlier;
        // With no earlier map, the slot must again have none; a new map without its picture would
        // be half a pair.
        EXPECT_EQ(Files::read(map), earlier ? std::optional<std::string>("earlier world") : std::nullopt) << earlier;
        const std::set<std::string> left =
            earlier ? std::set<std::string>{"map.json", "preview.png"} : std::set<std::string>{"preview.png"};
        // Neither a temporary file nor a copy of the earlier map may stay behind.
        EXPECT_EQ(namesIn(slot), left) << earlier;

        // Nor can a folder in the place of the first file take one.
        ASSERT_TRUE(Files::remove(slot + "/preview.png"));
        ASSERT_TRUE(Files::write(slot + "/preview.png", "earlier picture"));
        ASSERT_TRUE(Files::createFolder(slot + "/map.json.d"));
        // Here the first of the two cannot be put in place, so the second must keep its earlier
        // contents.
        EXPECT_EQ(Files::replaceTogether({{slot + "/map.json.d", "new"}, {slot + "/preview.png", "new picture"}}),
                  Files::Together::EarlierKept);
        EXPECT_EQ(Files::read(slot + "/preview.png"), "earlier picture");

        // With nothing in the way the same pair goes through, which shows that the failures above
        // did not spoil later writes.
        EXPECT_EQ(Files::replaceTogether({{map, "new world"}, {slot + "/preview.png", "new picture"}}),
                  Files::Together::Written);
        EXPECT_EQ(Files::read(map), "new world");
        EXPECT_EQ(Files::read(slot + "/preview.png"), "new picture");
        EXPECT_EQ(namesIn(slot), (std::set<std::string>{"map.json", "map.json.d", "preview.png"}));
    }
}

TEST(DataFolder, ASecondCopyWritesNothingThereForTheWholeRun) {
    const std::string folder = DataFolder::path();
    plant(DataFolder::path("stats.json"), "the first copy's");
    plant(DataFolder::path("saves/save1/map.json"), "the first copy's");
    const TemporaryFolder elsewhere;
    std::set<std::string> before;
    const int errors = Log::errorCount();
    {
        const OtherCopy first;
        // Listed once the other copy is there, so that anything it put into the folder counts as
        // there before.
        before = namesIn(folder);
        EXPECT_EQ(Files::probeFolder(folder), DataFolder::Refusal::HeldElsewhere);
        // The refusal is logged here, once; the failed writes that follow add nothing to the
        // count.
        EXPECT_EQ(Log::errorCount(), errors + 1);
        EXPECT_FALSE(Files::write(DataFolder::path("stats.json"), "the second copy's"));
        EXPECT_FALSE(Files::write(DataFolder::path("deviceId"), "the second copy's"));
        EXPECT_FALSE(Files::writeTogether({{DataFolder::path("saves/save1/map.json"), "the second copy's"},
                                           {DataFolder::path("saves/save1/preview.png"), "the second copy's"}}));
        EXPECT_EQ(Log::errorCount(), errors + 1) << "said more than once";
        EXPECT_FALSE(Files::createFolder(DataFolder::path("logs")));
        EXPECT_FALSE(Files::remove(DataFolder::path("saves")));
        // The path takes a detour but ends in the same folder, so comparing the text of paths
        // would let it through.
        EXPECT_EQ(Files::writeSilently(DataFolder::path("../vellmora/./stats.json"), "by another road"),
                  DataFolder::Refusal::HeldElsewhere);
        // The refusal covers the data folder alone, and a player can still save elsewhere.
        EXPECT_TRUE(Files::write(elsewhere.path() + "/screenshot.png", "outside the folder"));
    }
    // The first copy has quit, and this one still writes nothing: its options would replace the first copy's.
    EXPECT_FALSE(Files::write(DataFolder::path("stats.json"), "the second copy's"));
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(Files::read(DataFolder::path("stats.json")), "the first copy's");
    EXPECT_EQ(Files::read(DataFolder::path("saves/save1/map.json")), "the first copy's");

    // Setting the path again, even to the same folder, starts over as a new run would and ends the
    // refusal.
    DataFolder::setPath(folder);
    EXPECT_TRUE(Files::write(DataFolder::path("stats.json"), "the next run's"));
}

TEST(DataFolder, AFolderThatTakesNoFilesIsRefusedForItsOwnReason) {
    // Without a lock file the folder cannot take one; with one already there, the lock may be had
    // and the next file fails. Both must give the folder's own reason and not claim that another
    // copy holds it.
    for (const bool locked : {false, true}) {
        const TemporaryFolder home;
        DataFolder::setPath(home.path() + "/vellmora");
        std::filesystem::create_directories(DataFolder::path());
        // As a copy that ran before would have left it.
        if (locked) plant(DataFolder::path(".lock"), "");
        // Reading and entering stay allowed, so that making files is what fails.
        std::filesystem::permissions(DataFolder::path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        const PlainUserRights plainUser;
        EXPECT_EQ(Files::probeFolder(DataFolder::path()), std::errc::permission_denied) << locked;
        EXPECT_EQ(Files::writeSilently(DataFolder::path("stats.json"), "counts"), std::errc::permission_denied)
            << locked;
    }
}

TEST(DataFolder, IsNeverInTheFolderThatTheGameWasStartedFrom) {
    const char* const home = std::getenv("HOME");
    // Copied because setenv() may invalidate the text that getenv() points to. Afterwards the
    // pointer itself just tells whether HOME was set.
    const std::string savedHome = home ? home : "";
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    const std::string usersOwn = std::string(user->pw_dir) + "/.local/share/vellmora";
    struct Case {
        const char* dataHome;
        const char* home;
        std::string folder;
    };
    // A relative path would depend on the folder that the game was started from, so "data" is
    // passed over for HOME, and "home/player" for the home folder in the user database. Empty and
    // unset variables are passed over in the same way.
    const Case cases[] = {
        {"/data", "/home/player", "/data/vellmora"},
        {"data", "/home/player", "/home/player/.local/share/vellmora"},
        {nullptr, nullptr, usersOwn},
        {"", "home/player", usersOwn},
    };
    for (const Case& environment : cases) {
        for (const auto& [name, value] :
             {std::pair("XDG_DATA_HOME", environment.dataHome), {"HOME", environment.home}}) {
            // A null takes the variable away, which is a different case from setting it to an
            // empty text.
            value ? setenv(name, value, 1) : unsetenv(name);
        }
        EXPECT_EQ(DataFolder::forThisUser(), environment.folder) << (environment.dataHome ? environment.dataHome : "-")
                                                                 << " " << (environment.home ? environment.home : "-");
    }
    // Put back before the skip below can end the test.
    home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");

    // A user whom the user database does not know has no home at all, and the game keeps nothing anywhere.
    if (getuid() != 0) GTEST_SKIP() << "only the superuser can become a user whom nobody knows";
    // Counts up from an arbitrary number to the first one without an entry in the user database.
    uid_t stranger = 54321;
    while (getpwuid(stranger)) ++stranger;
    const TemporaryFolder startedIn;
    // Open to everyone, so that the stranger could write here. Otherwise the empty folder at the
    // end would prove nothing.
    chmod(startedIn.path().c_str(), 0777);
    // Giving up the superuser's identity cannot be taken back, so a child does it and the test
    // program keeps its rights.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        const bool ready = setuid(stranger) == 0 && chdir(startedIn.path().c_str()) == 0;
        DataFolder::setPath(DataFolder::forThisUser());
        // Each way of writing is tried, down to a bare relative name, which would land in the
        // current folder if an empty data folder were taken to mean that place.
        const bool refused =
            DataFolder::path().empty() &&
            Files::writeSilently(DataFolder::path("stats.json"), "counts") == DataFolder::Refusal::NoHomeFolder &&
            !Files::checkFolder(DataFolder::path()) && !Files::createFolder(DataFolder::path("saves")) &&
            !Files::write("stats.json", "counts");
        // A child that could not change its user or folder also reports 1, so a failed preparation
        // does not pass as a refusal.
        _exit(ready && refused ? 0 : 1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(namesIn(startedIn.path()), testing::IsEmpty());
}

TEST(Base64, UsesTheStandardAlphabetAndRefusesDamage) {
    // One and two bytes need two and one padding signs. The last case splits into the values 62,
    // 63, 63 and 62, which covers both signs at the alphabet's end.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    // Line breaks are skipped wherever they stand, as in text that was wrapped on its way.
    EXPECT_EQ(Base64::decode("Zm\r\n8=\n"), "fo");
    // Refused in turn: missing padding, too much padding, text after the padding, and signs
    // outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm*v", "Zm9v----"}) EXPECT_FALSE(Base64::decode(text)) << text;
}

TEST(Zlib, InflatesOnlyWholeStreamsWithinTheBound) {
    const std::string bytes(200'000, 'w');
    std::string stream = Zlib::compress(bytes);
    EXPECT_TRUE(stream.starts_with("\x78\xda"));
    EXPECT_EQ(Zlib::decompress(stream, bytes.size()), bytes);
    // One byte too little room refuses the whole stream instead of returning what fits.
    EXPECT_FALSE(Zlib::decompress(stream, bytes.size() - 1));
    EXPECT_FALSE(Zlib::decompress(stream.substr(0, stream.size() - 1), bytes.size()));
    EXPECT_FALSE(Zlib::decompress("", bytes.size()));
    // A zlib stream ends in a checksum. The data still inflates in full, and the changed last bit
    // is what gives the damage away.
    stream.back() ^= 1;
    EXPECT_FALSE(Zlib::decompress(stream, bytes.size()));
}

TEST(Url, EscapesTextAndOpensOnlyLinks) {
    // A space becomes a plus sign, so a real plus has to be escaped; é takes two escapes because
    // it is two bytes in UTF-8.
    EXPECT_EQ(Url::escape("a b+(é)\r\n@~"), "a+b%2b(%c3%a9)%0d%0a%40~");

    std::vector<std::string> opened;
    // Takes the place of the system's opener, so the test records addresses without starting a
    // browser or a mail program.
    Url::setOpener([&](const std::string& pAddress) {
        opened.push_back(pAddress);
        return true;
    });
    for (const char* address : {"", "/bin/sh", "file:///etc", "https://example.org", "mailto:a@b"}) Url::open(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org", "mailto:a@b"));
}
