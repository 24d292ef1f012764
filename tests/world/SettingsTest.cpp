/*
 * Checks the debug switches and a few global settings, which live in static members of
 * `DebugConfig`, `Config` and `Screen`. Because that state outlives a test, the tests first set
 * the values they depend on. `DebugConfig::init()` is the reset under test: it returns the
 * switches to their defaults and applies extra settings when `Config::isEditor` is set.
 */
#include "platform/graphics/Screen.h"
#include "world/Config.h"
#include "world/DebugConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugConfig, EverySystemButTheMusicRunsByDefault) {
    // These three changes move options away from their defaults, so the checks below fail if
    // `init()` merely keeps what it finds.
    DebugConfig::switchOption(DebugOption::SystemMusic);
    DebugConfig::setOption(DebugOption::Chunks, true);
    DebugConfig::setOption(DebugOption::SystemRedrawMap, false);
    DebugConfig::init();
    EXPECT_EQ(DebugConfig::OPTION_COUNT, 66);
    EXPECT_EQ(std::count(DebugConfig::switches.begin(), DebugConfig::switches.end(), true), 16);
    EXPECT_TRUE(DebugConfig::isOn(DebugOption::UseGlobalPathLock));
    EXPECT_FALSE(DebugConfig::isOn(DebugOption::Chunks));
    for (const std::string_view name : DebugConfig::NAMES) {
        if (!name.starts_with("System")) continue;
        EXPECT_EQ(DebugConfig::isOn(*DebugConfig::findOption(name)), name != "SystemMusic") << name;
    }
}

TEST(DebugConfig, SonicSpeedEndsAtNormalSpeedWhateverCameBefore) {
    DebugConfig::init();
    // The 5 is not restored later: switching on gives 40 and switching off gives 1, not the
    // earlier speed.
    Config::timeScale = 5;
    DebugConfig::switchOption(DebugOption::SonicSpeed);
    EXPECT_EQ(Config::timeScale, 40);
    DebugConfig::switchOption(DebugOption::SonicSpeed);
    EXPECT_EQ(Config::timeScale, 1);

    DebugConfig::setOption(DebugOption::SonicSpeed, true);
    DebugConfig::init();
    EXPECT_EQ(Config::timeScale, 1);
}

TEST(DebugConfig, TheEditorStartsFromItsSecondSlotWithTheZonesShown) {
    Config::isEditor = true;
    Config::customMapSizeDefault = "tiny";
    DebugConfig::init();
    Config::isEditor = false;
    EXPECT_EQ(Config::customMapSizeDefault, "standard");
    EXPECT_TRUE(Config::showCityZones);
    EXPECT_TRUE(Config::loadSaveOnStart);
    EXPECT_EQ(Config::loadSaveOnStartSlot, 2);
    EXPECT_TRUE(DebugConfig::isOn(DebugOption::FrameRateMonitor));

    // These fields are shared with later tests, so the editor's values are taken back by hand
    // before the ordinary `init()`.
    Config::showCityZones = Config::loadSaveOnStart = false;
    Config::loadSaveOnStartSlot = 1;
    DebugConfig::init();
    EXPECT_FALSE(DebugConfig::isOn(DebugOption::FrameRateMonitor));
}

TEST(Config, APhoneTurnsItsScreenOnlyWhenItLiesTheOtherWay) {
    Screen::setSize(1280, 720);
    Config::isComputer = false;
    Config::setPortrait(true);
    EXPECT_EQ(Screen::size(), Vec2(720, 1280));
    // The screen is already taller than wide, so a repeated call must not swap the sides back.
    Config::setPortrait(true);
    EXPECT_EQ(Screen::size(), Vec2(720, 1280));
    Config::setPortrait(false);
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));

    Config::isComputer = true;
    Config::setPortrait(true);
    EXPECT_EQ(Screen::size(), Vec2(1280, 720));
}

} // namespace
