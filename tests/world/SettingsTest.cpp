#include "world/Config.h"
#include "world/DebugConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugConfig, EverySystemButTheMusicRunsByDefault) {
    DebugConfig::init();
    EXPECT_EQ(DebugConfig::OPTION_COUNT, 66);
    EXPECT_EQ(std::count(DebugConfig::switches.begin(), DebugConfig::switches.end(), true), 16);
    for (const std::string_view name : DebugConfig::NAMES) {
        if (!name.starts_with("System")) continue;
        EXPECT_EQ(DebugConfig::isOn(*DebugConfig::findOption(name)), name != "SystemMusic") << name;
    }
}

TEST(DebugConfig, SonicSpeedEndsAtNormalSpeedWhateverCameBefore) {
    DebugConfig::init();
    Config::timeScale = 5;
    DebugConfig::switchOption(DebugOption::SonicSpeed);
    EXPECT_EQ(Config::timeScale, 40);
    DebugConfig::switchOption(DebugOption::SonicSpeed);
    EXPECT_EQ(Config::timeScale, 1);
}

} // namespace
