// Gives every test a new, empty data folder without its asking, so that none can touch the player's own.
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/system/Url.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

class TestDataFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        home.emplace();
        DataFolder::setPath(home->path() + "/vellmora");
        // For the programs that a test starts.
        setenv("XDG_DATA_HOME", home->path().c_str(), 1);
        // Nor may a test depend on the developer's language, or open their browser.
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LANGUAGE");
        Url::setOpener([](const std::string&) { return true; });
    }

    void OnTestEnd(const testing::TestInfo&) override { home.reset(); }

    std::optional<TemporaryFolder> home;
};

[[maybe_unused]] const bool INSTALLED = [] {
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<TestDataFolder>().release());
    return true;
}();

} // namespace
