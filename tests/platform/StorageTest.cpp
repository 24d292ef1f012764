#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/system/Url.h"
#include "support/PlainUserRights.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/resource.h>

TEST(Files, AreWrittenIntoNewFoldersAndDeletedWithThem) {
    const std::string path = DataFolder::path("saves/save1/map.json");
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(Files::write(path, "an earlier, longer file"));
    ASSERT_TRUE(Files::write(path, bytes));
    EXPECT_EQ(Files::read(path), bytes);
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
    std::filesystem::permissions(DataFolder::path("locked"), std::filesystem::perms::none);
    const PlainUserRights plainUser;

    struct Case {
        const char* name;
        Status status;
        std::error_condition error;
    };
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
        EXPECT_EQ(reading.error, file.error) << file.name << ": " << reading.error.message();
        EXPECT_EQ(reading.bytes, file.status == Status::Read ? "the player's own" : "") << file.name;
        EXPECT_EQ(Files::read(DataFolder::path(file.name), 1000).has_value(), file.status == Status::Read) << file.name;
    }
    EXPECT_EQ(Files::tryRead(DataFolder::path("large"), 1001).bytes.size(), 1001u);
}

TEST(Files, AWriteThatFailsPartWayKeepsTheEarlierFile) {
    const std::string path = DataFolder::path("map.json");
    ASSERT_TRUE(Files::write(path, "earlier"));
    const int errors = Log::errorCount();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = Files::write(path, std::string(2000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(Files::read(path), "earlier");
    EXPECT_FALSE(Files::exists(path + ".tmp"));
}

TEST(Files, ARenameThatFailsLeavesWhatStoodThereAndNoTemporaryFile) {
    // A folder that holds something cannot be replaced by a file.
    const std::string path = DataFolder::path("saves/save2");
    ASSERT_TRUE(Files::write(path + "/map.json", "earlier"));
    EXPECT_FALSE(Files::write(path, "a file in its place"));
    EXPECT_EQ(Files::read(path + "/map.json"), "earlier");
    EXPECT_FALSE(Files::exists(path + ".tmp"));
}

TEST(Files, AFailureThatLastsIsLoggedOnceUntilAWriteSucceeds) {
    const std::string path = DataFolder::path("stats.json");
    const int errors = Log::errorCount();
    // Nothing can be written where a folder stands, as in a folder that is read-only.
    ASSERT_TRUE(Files::createFolder(path + ".tmp"));
    for (int tries = 0; tries < 3; ++tries) EXPECT_FALSE(Files::write(path, "counts"));
    EXPECT_EQ(Log::errorCount(), errors + 1);

    ASSERT_TRUE(Files::remove(path + ".tmp"));
    EXPECT_TRUE(Files::write(path, "counts"));
    ASSERT_TRUE(Files::createFolder(path + ".tmp"));
    EXPECT_FALSE(Files::write(path, "later counts"));
    EXPECT_EQ(Log::errorCount(), errors + 2);
    EXPECT_EQ(Files::read(path), "counts");
}

TEST(Base64, UsesTheStandardAlphabetAndRefusesDamage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    EXPECT_EQ(Base64::decode("Zm\r\n8=\n"), "fo");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm*v", "Zm9v----"}) EXPECT_FALSE(Base64::decode(text)) << text;
}

TEST(Zlib, InflatesOnlyWholeStreamsWithinTheBound) {
    const std::string bytes(200'000, 'w');
    std::string stream = Zlib::compress(bytes);
    EXPECT_TRUE(stream.starts_with("\x78\xda"));
    EXPECT_EQ(Zlib::decompress(stream, bytes.size()), bytes);
    EXPECT_FALSE(Zlib::decompress(stream, bytes.size() - 1));
    EXPECT_FALSE(Zlib::decompress(stream.substr(0, stream.size() - 1), bytes.size()));
    EXPECT_FALSE(Zlib::decompress("", bytes.size()));
    stream.back() ^= 1;
    EXPECT_FALSE(Zlib::decompress(stream, bytes.size()));
}

TEST(Url, EscapesTextAndOpensOnlyLinks) {
    EXPECT_EQ(Url::escape("a b+(é)\r\n@~"), "a+b%2b(%c3%a9)%0d%0a%40~");

    std::vector<std::string> opened;
    Url::setOpener([&](const std::string& pAddress) {
        opened.push_back(pAddress);
        return true;
    });
    for (const char* address : {"", "/bin/sh", "file:///etc", "https://example.org", "mailto:a@b"}) Url::open(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org", "mailto:a@b"));
}
