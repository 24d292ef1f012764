/*
 * Checks the two kinds of text that debugging puts on the map: messages that rise and fade, and
 * labels on the zones. A message is a list of lines that step moves and fades until it reports the
 * end; log gathers the lines for one creature into one message. The labels are fitted to the grid
 * on update while their switch is set.
 */
#include "creatures/Actor.h"
#include "devtools/DebugMessage.h"
#include "devtools/ZonesInfo.h"
#include "platform/system/Device.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/tiles/TileZone.h"
#include "world/tiles/ZoneCalculator.h"

#include <gtest/gtest.h>

TEST(DebugMessages, AFlyingTextKeepsTwentyOneLinesAndStartsAfreshOnceItHasFaded) {
    DebugMessageFly fly;
    for (int i = 1; i <= 22; ++i) fly.addString(fmt::format("line {}", i));
    ASSERT_EQ(fly.listString.size(), 21u);
    EXPECT_EQ(fly.listString.front(), "line 2");
    EXPECT_EQ(fly.text().substr(0, 7), "line 2\n");

    // It rises and fades; below 0.3 the next line replaces the rest.
    const float startY = fly.worldPosition.y;
    // 150 frames are 2.5 seconds. At 0.3 a second alpha falls from 1 to 0.25, just under the limit
    // of 0.3.
    for (int frame = 0; frame < 150; ++frame) ASSERT_TRUE(fly.step(1.0f / 60));
    EXPECT_GT(fly.worldPosition.y, startY);
    EXPECT_LT(fly.alpha, 0.3f);
    fly.addString("after the fade");
    EXPECT_EQ(fly.listString, std::vector<std::string>{"after the fade"});
    EXPECT_FLOAT_EQ(fly.alpha, 1);
    int frames = 0;
    while (fly.step(1.0f / 60)) ++frames;
    EXPECT_NEAR(frames / 60.0f, 1 / 0.3f, 0.05f) << "a text without new lines lives about 3.3 s";
}

TEST(DebugMessages, OnlyADevelopmentBuildWithTheSwitchSetMakesThem) {
    TestWorld map("grass");
    Actor& sheep = *world().createNewUnit("sheep", &map.tile(10, 10));
    DebugMessage::log(sheep, "new ", "walk");
    EXPECT_TRUE(world().debugMessage->list.empty()) << "the switch is off";

    DebugMessage::log_enabled = true;
    DebugMessage::log(sheep, "new ", "walk");
    DebugMessage::log(sheep, "new ", "eat");
    // Switched off before the early return below, since the switch is static and would stay on for
    // later tests.
    DebugMessage::log_enabled = false;
    if (!Device::isDevelopmentBuild()) {
        EXPECT_TRUE(world().debugMessage->list.empty());
        return;
    }
    ASSERT_EQ(world().debugMessage->list.size(), 1u);
    EXPECT_EQ(world().debugMessage->list.front()->listString, (std::vector<std::string>{"new walk", "new eat"}));
    // Four seconds is more than the 3.3 or so that a text lives.
    world().debugMessage->update(4);
    EXPECT_TRUE(world().debugMessage->list.empty()) << "faded away";
}

TEST(ZoneLabels, NoneWhileSwitchedOffAndOneForEachZoneOfTheGridThatIsThere) {
    TestWorld map("grass");
    ZonesInfo& info = *world().zonesInfo;
    info.update();
    EXPECT_TRUE(info.zoneLabels().empty());

    Config::showZonesInfo = true;
    map.tile(4, 4).zone->tilesOnFire = 3;
    info.update();
    ASSERT_EQ(info.zoneLabels().size(), world().zoneCalculator->zones.size());
    const size_t first =
        std::ranges::find(world().zoneCalculator->zones, map.tile(4, 4).zone) - world().zoneCalculator->zones.begin();
    // The map is all grass, so the 64 tiles of the 8 by 8 zone count as ground.
    EXPECT_EQ(info.zoneLabels()[first]->text(), "fires: 3\nwater: 0 | ground: 64\nfire: 3");

    // A larger world has more zones, each with a label of its own.
    world().setMapSize(3, 3);
    world().finishMakingWorld();
    info.update();
    EXPECT_EQ(info.zoneLabels().size(), world().zoneCalculator->zones.size());
    EXPECT_EQ(info.zoneLabels().size(), 24u * 24u);
    Config::showZonesInfo = false;
}
