/*
 * Checks how trailer settings are read from a file in the data folder and spread over the game:
 * time scale, debug options, camera, city resources and orc damage. The file is either missing,
 * and then written with defaults, or holds only some of the keys.
 */
#include "devtools/TrailerModeSettings.h"
#include "assets/AssetManager.h"
#include "assets/creatures/ActorStats.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "render/camera/MoveCamera.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/Globals.h"

#include <gtest/gtest.h>

namespace {

struct TrailerSettings : testing::Test {
    // These settings are global and would outlast the test, so they are put back here, even after
    // a failed assertion.
    ~TrailerSettings() override {
        DebugConfig::init();
        Globals::TRAILER_MODE_USE_RESOURCES = true;
    }

    static int orcDamage() { return AssetManager::unitStats.get("unit_orc")->baseStats.damage; }

    TestWorld map;
    const std::string path = DataFolder::path("trailer_settings");
};

} // namespace

TEST_F(TrailerSettings, AMissingFileIsWrittenWithTheDefaultsOneKeyALineAndTheyApply) {
    ASSERT_FALSE(Files::exists(path));
    TrailerModeSettings::startEvent();
    // The comparison is exact: key order, line breaks and the missing newline at the end all
    // count.
    EXPECT_EQ(Files::read(path).value_or(""), "{\n"
                                              "\"cityUseResources\":true,\n"
                                              "\"sonicSpeed\":true,\n"
                                              "\"fastSpawn\":true,\n"
                                              "\"cameraMoveSpeed\":0.001,\n"
                                              "\"cameraMoveMax\":0.02,\n"
                                              "\"cameraZoomSpeed\":3.8,\n"
                                              "\"superOrcs\":true\n"
                                              "}");
    EXPECT_EQ(orcDamage(), 10000);
    EXPECT_EQ(Config::timeScale, 40);
    EXPECT_TRUE(DebugConfig::isOn(DebugOption::FastSpawn));
    EXPECT_FLOAT_EQ(world().moveCamera->cameraZoomSpeed, 3.8f);
    EXPECT_TRUE(Globals::TRAILER_MODE_USE_RESOURCES);
}

TEST_F(TrailerSettings, KeysMissingFromTheFileKeepTheirDefaults) {
    ASSERT_TRUE(Files::write(path, R"({"superOrcs": false, "cityUseResources": false})"));
    TrailerModeSettings::startEvent();
    // Without superOrcs the damage stays at 18 instead of 10000, while sonicSpeed, absent from the
    // file, still gives a time scale of 40.
    EXPECT_EQ(orcDamage(), 18);
    EXPECT_FALSE(Globals::TRAILER_MODE_USE_RESOURCES);
    EXPECT_EQ(Config::timeScale, 40);
    EXPECT_FLOAT_EQ(world().moveCamera->cameraMoveMax, 0.02f);
}
