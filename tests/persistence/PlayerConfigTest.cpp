/*
 * Takes the options file through first start, switching, saving, restart and damage. PlayerConfig
 * keeps its record in static data, and create() reads the file into it, so a second create()
 * serves as a restart. What is stored is enciphered JSON whose key depends on the device
 * identifier; several tests therefore change the file, the key or the identifier and check whether
 * the options are read, replaced by defaults or left untouched.
 */
#include "persistence/PlayerConfig.h"

#include "BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Encryption.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/system/Device.h"
#include "world/Config.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

void startWithFile(std::string_view pText) {
    Files::write(PlayerConfig::dataPath(), pText);
    PlayerConfig::create();
}

// value() throws when nothing could be read, so a missing file fails the test instead of passing
// for an empty one.
std::string storedText() {
    return Files::read(PlayerConfig::dataPath()).value();
}

std::string language() {
    return PlayerConfig::data.get("language")->stringVal;
}

} // namespace

TEST(PlayerConfig, FirstStartOnAGermanPhone) {
    Config::isMobile = true;
    // Must come before create(), which picks the first language from it: de_AT.UTF-8 gives de.
    setenv("LANG", "de_AT.UTF-8", 1);
    PlayerConfig::create();
    EXPECT_EQ(PlayerConfig::data.list.size(), 11u);
    EXPECT_TRUE(PlayerConfig::optionEnabled("vsync"));
    EXPECT_FALSE(PlayerConfig::optionEnabled("shadows"));
    EXPECT_EQ(language(), "de");
    EXPECT_TRUE(Files::exists(PlayerConfig::dataPath()));
}

TEST(PlayerConfig, SwitchesActAtOnceAndOutlastARestart) {
    PlayerConfig::create();
    Screen::targetFrameRate = 30;
    PlayerConfig::switchOption("vsync");
    EXPECT_FALSE(Screen::vsync);
    EXPECT_EQ(Screen::targetFrameRate, 60);
    PlayerConfig::switchOption("tooltips");
    PlayerConfig::switchOption("smoke");
    // Asked for as a text, the sound option must not flip: it is still on after the restart below.
    PlayerConfig::switchOption("sound", OptionType::String);
    EXPECT_FALSE(Config::tooltipsActive);
    EXPECT_TRUE(Config::shadowsActive);
    EXPECT_FALSE(PlayerConfig::switches.smoke);
    PlayerConfig::saveData();

    PlayerConfig::data = {};
    PlayerConfig::create();
    EXPECT_FALSE(PlayerConfig::optionEnabled("tooltips"));
    EXPECT_TRUE(PlayerConfig::optionEnabled("sound"));
}

TEST(PlayerConfig, AFailedSaveKeepsTheEarlierFile) {
    PlayerConfig::create();
    const std::string earlier = storedText();
    const int errors = Log::errorCount();

    PlayerConfig::switchOption("sound");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A file may now grow to 100 bytes, fewer than the options need. Just the soft limit is
    // lowered, since a process without privileges could not raise a lowered hard limit again.
    const rlimit fullDisk{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // Unless ignored, this signal would end the process at the limit; now the write fails with an
    // error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    PlayerConfig::saveData();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(storedText(), earlier);
    // The change lives on in memory but did not reach the disk, so the restart brings the sound
    // back.
    EXPECT_FALSE(PlayerConfig::optionEnabled("sound"));
    PlayerConfig::create();
    EXPECT_TRUE(PlayerConfig::optionEnabled("sound"));
}

TEST(PlayerConfig, OpensslDeciphersTheFile) {
    PlayerConfig::create();
    Files::write(DataFolder::path("base"), fmt::format("{}{}{}", BuildSettings::PASS_PHRASE_TEXT,
                                                       BuildSettings::PASS_PHRASE_DIGITS, Device::uniqueIdentifier()));
    Files::write(DataFolder::path("vector"), BuildSettings::CIPHER_VECTOR);
    // Derives the key with standard tools, apart from the game's own code. The pass phrase and
    // device identifier are hashed 99 times, each round hashing the raw bytes of the last; tr is
    // there because basenc takes capital hex digits. One more hash gives 40 digits, and the hash
    // of "1" followed by the same bytes gives 24 more: 64 digits, the 32 bytes of an AES-256 key.
    Files::write(DataFolder::path("decipher.sh"), R"sh(set -e
        cd "$(dirname "$0")"
        sha() { sha1sum | cut -c1-40; }
        for round in $(seq 99); do sha < base | tr a-f A-F | basenc -d --base16 > next; mv next base; done
        key=$(sha < base)$({ printf 1; cat base; } | sha | cut -c1-24)
        openssl enc -d -aes-256-cbc -a -A -K "$key" -iv "$(od -An -v -tx1 vector | tr -d ' \n')" -in vellmoraData -out plain
    )sh");
    ASSERT_EQ(std::system(fmt::format("sh '{}'", DataFolder::path("decipher.sh")).c_str()), 0);
    EXPECT_EQ(Files::read(DataFolder::path("plain")), Json::write(PlayerConfig::data));
}

TEST(PlayerConfig, ADamagedFileIsKeptAsideAndGivesWayToTheDefaults) {
    int told = 0;
    const Log::Listener listener([&](LogType pType, std::string_view pLine) {
        told += pType == LogType::Warning && pLine.find("vellmoraData.damaged") != std::string_view::npos;
    });
    const std::string record = R"({"list":[],"lastRateID":4})";
    // The texts are: empty, not Base64, JSON without its closing brace, cipher text without its
    // beginning, a record without a list, and one enciphered for another device. Cutting four
    // Base64 characters drops three bytes: the 26 bytes of the record are padded to 32, and the 29
    // left are no whole number of 16-byte blocks.
    for (const std::string& text : {std::string(), std::string("not Base64!"), record.substr(0, record.size() - 1),
                                    Encryption::encode(record).substr(4), Encryption::encode(R"({"lastRateID":4})"),
                                    Encryption::EncryptString(record, "another device")}) {
        told = 0;
        startWithFile(text);
        EXPECT_EQ(PlayerConfig::data.lastRateID, 0) << text;
        EXPECT_EQ(Encryption::decode(storedText()), Json::write(PlayerConfig::data)) << text;
        EXPECT_EQ(Files::read(PlayerConfig::dataPath() + ".damaged"), text) << text;
        EXPECT_EQ(told, 1) << text;
        EXPECT_FALSE(PlayerConfig::isFileUnreadable()) << text;
    }
}

TEST(PlayerConfig, OptionsWhoseDeviceIdentifierCannotBeReadAreLeftAsTheyAre) {
    const TemporaryFolder folders;
    const auto startIn = [&](const std::string& pName, const std::function<void(const std::string&)>& pMakeId) {
        DataFolder::setPath(folders.path() + "/" + pName);
        Files::createFolder(DataFolder::path());
        pMakeId(DataFolder::path("deviceId"));
        PlayerConfig::create();
    };
    const auto ownId = [](const std::string& pPath) { Files::write(pPath, "an id of the game's own"); };

    startIn("earlier run", ownId);
    PlayerConfig::switchOption("sound");
    PlayerConfig::saveData();
    const std::string options = storedText();

    // Opening a pipe that has no writer would wait for ever, and /dev/zero has no end, so a plain
    // read of either would hang the start.
    const std::pair<const char*, std::function<void(const std::string&)>> unreadableIds[] = {
        {"pipe", [](const std::string& pPath) { ASSERT_EQ(mkfifo(pPath.c_str(), 0600), 0); }},
        {"endless", [](const std::string& pPath) { std::filesystem::create_symlink("/dev/zero", pPath); }},
    };
    for (const auto& [name, makeId] : unreadableIds) {
        startIn(name, [&](const std::string& pPath) {
            Files::write(PlayerConfig::dataPath(), options);
            makeId(pPath);
        });
        EXPECT_TRUE(PlayerConfig::isFileUnreadable()) << name;
        EXPECT_TRUE(PlayerConfig::optionEnabled("sound")) << name;
        PlayerConfig::switchOption("bloom");
        PlayerConfig::saveData();
        // The file itself is sound and just lacks its key. Saving the defaults over it, or setting
        // it aside as damaged, would lose options that can be read again later.
        EXPECT_EQ(storedText(), options) << name;
        EXPECT_FALSE(Files::exists(PlayerConfig::dataPath() + ".damaged")) << name;
    }

    // Once the identifier can be read again, so can the options.
    startIn("later run", [&](const std::string& pPath) {
        ownId(pPath);
        Files::write(PlayerConfig::dataPath(), options);
    });
    EXPECT_FALSE(PlayerConfig::isFileUnreadable());
    EXPECT_FALSE(PlayerConfig::optionEnabled("sound"));
}

TEST(PlayerConfig, AnOlderPlainFileKeepsItsValuesButNotTheJokeLanguage) {
    // "gone" has no boolVal and counts as on; options missing from the file, such as bloom, are
    // filled in.
    startWithFile(
        R"({"list":[{"name":"sound","boolVal":false},{"name":"gone"},{"name":"language","stringVal":"boat"}]})");
    EXPECT_FALSE(PlayerConfig::switches.sound);
    EXPECT_TRUE(PlayerConfig::optionEnabled("gone"));
    EXPECT_TRUE(PlayerConfig::optionEnabled("bloom"));
    EXPECT_EQ(language(), "en");
    PlayerConfig::saveData();
    EXPECT_EQ(Encryption::decode(storedText()), Json::write(PlayerConfig::data));
}

TEST(PlayerConfig, CipherTextThatSpellsListIsStillDeciphered) {
    std::string text;
    PlayerConfigData record{.achievements = {std::string(200'000, 'a')}};
    // Four given letters begin at one place in 64^4, about 16.8 million. The 200,000 letters make
    // some 267,000 Base64 characters, so about one text in 63 will do. Each round changes the
    // record's number, and with it the cipher text.
    while (text.find("list") == std::string::npos) {
        record.list = {{.name = std::to_string(++record.lastRateID)}};
        text = Encryption::encode(Json::write(record));
    }
    startWithFile(text);
    EXPECT_EQ(PlayerConfig::data.lastRateID, record.lastRateID);
}

TEST(PlayerConfig, DetectsTheSystemLanguage) {
    // The game's codes are its own, such as ua for uk and fn for fi. Chinese is told apart by
    // region, so a bare zh falls back to en like an unknown language.
    const std::pair<const char*, const char*> cases[] = {{"uk_UA.UTF-8", "ua"}, {"zh_CN.UTF-8", "cz"}, {"zh_TW", "ch"},
                                                         {"zh", "en"},          {"fr_FR", "en"},       {"C", "en"},
                                                         {"fi_FI", "fn"},       {"iw_IL", "he"},       {"sh", "hr"}};
    for (const auto& [locale, code] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(PlayerConfig::detectLanguage(), code) << locale;
    }
}
