#include "render/WorldRenderer.h"

#include "render/camera/MoveCamera.h"
#include "render/decor/Bloom.h"
#include "render/decor/PostProcessing.h"
#include "render/terrain/QualityChanger.h"
#include "render/terrain/WorldTilemap.h"
#include "support/TestWorld.h"
#include "world/tiles/TileTypeShortcut.h"

#include <gtest/gtest.h>

namespace {

Image photograph() {
    world().RedrawMap();
    world().renderer->draw();
    return Renderer::readPixels();
}

} // namespace

TEST(WorldRenderer, EditsGiveTheSamePictureAsPaintingAfresh) {
    TestWorld map("sand");
    // Four pixels a tile, so that every pixel of the terrain shows.
    Screen::setSize(544, 544);
    world().moveCamera->jumpTo({64, 64}, 68);
    PostProcessing::vignetteEnabled = false;
    const Image untouched = photograph();
    for (int stroke = 0; stroke < 60; ++stroke) {
        map.paintRandomStroke();
        if (stroke % 4 == 0) photograph();
    }
    const Image edited = photograph();

    world().tilemap->prepare();
    world().bloom->prepare();
    for (WorldTile& tile : world().tilesList) world().setTileDirty(tile);
    EXPECT_TRUE(edited.pixels == photograph().pixels);
    EXPECT_FALSE(edited.pixels == untouched.pixels);
}

TEST(WorldRenderer, AStillWorldUploadsNothingAndEmptyOverlaysAreNotDrawn) {
    TestWorld map("soil");
    PostProcessing::vignetteEnabled = false;
    for (const float zoom : {20.0f, 100.0f}) {
        world().moveCamera->jumpTo({64, 64}, zoom);
        photograph();
        photograph();
        EXPECT_EQ(Renderer::statistics().uploads, 0) << zoom;
    }
    EXPECT_EQ(Renderer::statistics().drawCalls, 1);
    const Image far = photograph();
    EXPECT_EQ(far.at(far.width / 2, far.height / 2), TileTypeShortcut::soil->color);
    EXPECT_EQ(far.at(0, 0), TileTypeShortcut::deep_ocean->color);
}

TEST(QualityChanger, FadesToThePixelMapPastSeventyAndAResetBringsTheTilesBack) {
    TestWorld map;
    QualityChanger& quality = *world().qualityChanger;
    quality.zoomUpdated(70);
    EXPECT_FALSE(quality.lowRes);

    quality.zoomUpdated(71);
    for (int frame = 0; frame < 10; ++frame) quality.update();
    EXPECT_TRUE(quality.showsDetail());
    EXPECT_NEAR(quality.tweenBuildings, 0.125f, 0.001f);
    for (int frame = 0; frame < 11; ++frame) quality.update();
    EXPECT_FALSE(quality.showsDetail());

    world().setMapSize(2, 2);
    EXPECT_TRUE(quality.showsDetail());
    EXPECT_EQ(quality.tweenBuildings, 0.25f);
}
