#include "assets/buildings/BuildingLibrary.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "support/LibrariesTest.h"

namespace {

using BuildingArt = LibrariesTest;

std::vector<const Sprite*> framesOf(const std::string& pGraphic) {
    std::vector<const Sprite*> frames;
    for (const Sprite* sprite : Resources::sheet("constructions/constructionsXMAS")) {
        if (sprite->name.starts_with(pGraphic + "#")) frames.push_back(sprite);
    }
    return frames;
}

void expectStandingFramesWithShadows(const BuildingAsset& pTemplate) {
    const std::vector<const Sprite*> frames = framesOf(pTemplate.name);
    EXPECT_FALSE(frames.empty());
    for (const Sprite* frame : frames) {
        EXPECT_EQ(frame->pivot, Vec2(frame->width() / 2, 0)) << frame->name;
        const std::string shadow =
            pTemplate.shadowID == "-" ? "buildingShadows_" + std::to_string(frame->width()) : pTemplate.shadowID;
        EXPECT_TRUE(Resources::exists("shadows/buildingShadows/" + shadow)) << shadow;
    }
}

void expectIconCoversFootprint(const BuildingAsset& pTemplate) {
    EXPECT_NE(pTemplate.mapIconId, "default");
    const Sprite* icon = Resources::sprite("buildingsMini/" + pTemplate.mapIconId);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), pTemplate.fundament.width());
    EXPECT_EQ(icon->height(), pTemplate.fundament.height());
}

} // namespace

TEST_F(BuildingArt, EveryTemplateHasItsPicturesIconAndShadow) {
    ASSERT_FALSE(BuildingLibrary::list.empty());
    for (const BuildingAsset* building : BuildingLibrary::list) {
        if (building->name.starts_with('!')) continue;
        SCOPED_TRACE(building->name);
        expectStandingFramesWithShadows(*building);
        expectIconCoversFootprint(*building);
        EXPECT_FALSE(framesOf(building->construction_site_texture).empty());
    }
    // A picked bush keeps the number of its frame.
    EXPECT_EQ(framesOf("fruit_bush_empty").size(), framesOf("fruit_bush").size());
}
