/*
 * Puts things that cannot serve as an identifier file where the device's identifier is kept, and
 * checks which identifier the run then goes by. Each case gets a data folder of its own, and the
 * file is described before and after the call to show that it was left as it was. The first
 * folder, which starts empty, gives the usual identifier that later ones are compared with.
 */
#include "platform/system/Device.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

/// What stands at the identifier's name, so that a test can see it left as it was.
std::string describeFile(const std::string& pPath) {
    std::error_code error;
    // Looks at the link itself and does not follow it, so the link to /dev/zero is told as a link.
    // With the error code, a missing path ends as "nothing" and does not throw.
    const fs::file_status status = fs::symlink_status(pPath, error);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(pPath).string();
    if (fs::is_fifo(status)) return "pipe";
    if (fs::is_directory(status)) return "folder";
    if (fs::is_regular_file(status)) return "file of " + std::to_string(fs::file_size(pPath)) + " bytes";
    return "nothing";
}

} // namespace

TEST(Device, AnIdentifierFileThatCannotBeReadIsLeftAloneAndTheRunGoesByAnother) {
    const TemporaryFolder folders;
    const auto useFolder = [&](const std::string& pName) {
        DataFolder::setPath(folders.path() + "/" + pName);
        Files::createFolder(DataFolder::path());
        return DataFolder::path("deviceId");
    };

    useFolder("none");
    const std::string usual = Device::uniqueIdentifier();
    EXPECT_TRUE(Device::identifierIsStable());
    // Where the system keeps an id, the game keeps none of its own, and a run without its file goes by the system's.
    const bool systemKeepsOne = !Files::exists(DataFolder::path("deviceId"));

    // A plain read would hang on the pipe, which has no writer, and would never reach the end of
    // /dev/zero.
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"pipe", [](const std::string& pPath) { ASSERT_EQ(mkfifo(pPath.c_str(), 0600), 0); }},
        {"endless", [](const std::string& pPath) { fs::create_symlink("/dev/zero", pPath); }},
        {"folder", [](const std::string& pPath) { fs::create_directory(pPath); }},
        {"larger than any id", [](const std::string& pPath) { Files::write(pPath, std::string(1 << 20, '7')); }},
    };
    std::string fallback;
    for (const auto& [name, make] : cases) {
        const std::string path = useFolder(name);
        make(path);
        const std::string before = describeFile(path);
        const std::string id = Device::uniqueIdentifier();
        EXPECT_FALSE(Device::identifierIsStable()) << name;
        EXPECT_EQ(Device::uniqueIdentifier(), id) << name;
        EXPECT_EQ(describeFile(path), before) << name;
        // The first case sets the fallback, and the later ones must arrive at the same one.
        if (fallback.empty()) fallback = id;
        EXPECT_EQ(id, fallback) << name;
        if (systemKeepsOne) {
            EXPECT_EQ(id, usual) << name;
        }
    }

    Files::write(useFolder("own"), "the id of an earlier run\n");
    // A readable file wins over the usual identifier and counts as stable.
    EXPECT_NE(Device::uniqueIdentifier(), usual);
    EXPECT_TRUE(Device::identifierIsStable());
}
