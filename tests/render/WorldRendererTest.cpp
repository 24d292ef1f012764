/*
 * Draws whole worlds and compares pixels, upload counts and visibility flags. Map edits wait as
 * dirty tiles until a redraw, drawing brings the terrain chunks up to date, and the pixels are
 * read back afterwards, so most picture tests go through one helper that keeps this order. The
 * later tests follow the switch between the tile view and the pixel map, which depends on the
 * zoom, and what each of the two views hides.
 */
#include "render/WorldRenderer.h"

#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "render/camera/MoveCamera.h"
#include "render/decor/Bloom.h"
#include "render/decor/PostProcessing.h"
#include "render/layers/MapLayer.h"
#include "render/terrain/QualityChanger.h"
#include "render/terrain/WorldTilemap.h"
#include "support/TestWorld.h"
#include "world/tiles/TileTypeShortcut.h"

#include <gtest/gtest.h>

namespace {

// Applies the waiting tile changes first, then draws, then reads. With the first two swapped, the
// picture would lack the latest edits.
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
    // The zoom is half the height of the view in tiles, so 136 tiles fill the 544 pixels, four to
    // each.
    world().moveCamera->jumpTo({64, 64}, 68);
    PostProcessing::vignetteEnabled = false;
    const Image untouched = photograph();
    for (int stroke = 0; stroke < 60; ++stroke) {
        map.paintRandomStroke();
        // Draws after strokes 0, 4, 8 and so on up to 56, so edits land on chunks already painted,
        // several strokes at a time. The last three strokes wait for the final picture.
        if (stroke % 4 == 0) photograph();
    }
    const Image edited = photograph();

    // From here everything is painted anew from the tiles alone, which shows whether the piecemeal
    // edits left something stale behind.
    world().tilemap->prepare();
    world().bloom->prepare();
    for (WorldTile& tile : world().tilesList) world().setTileDirty(tile);
    EXPECT_TRUE(edited.pixels == photograph().pixels);
    // Guards the comparison above, which would also hold if no stroke had changed the picture.
    EXPECT_FALSE(edited.pixels == untouched.pixels);
}

TEST(WorldRenderer, AStillWorldUploadsNothingAndEmptyOverlaysAreNotDrawn) {
    TestWorld map("soil");
    PostProcessing::vignetteEnabled = false;
    for (const float zoom : {20.0f, 100.0f}) {
        world().moveCamera->jumpTo({64, 64}, zoom);
        photograph();
        // The first picture after the camera moves may upload; only the second one must not.
        photograph();
        EXPECT_EQ(Renderer::statistics().uploads, 0) << zoom;
    }
    // Still speaks of the last picture, taken at zoom 100.
    EXPECT_EQ(Renderer::statistics().drawCalls, 1);
    const Image far = photograph();
    EXPECT_EQ(far.at(far.width / 2, far.height / 2), TileTypeShortcut::soil->color);
    // At zoom 100 the view reaches from 36 tiles below the map's bottom edge upwards, so this
    // corner lies off the map and shows the ocean's colour.
    EXPECT_EQ(far.at(0, 0), TileTypeShortcut::deep_ocean->color);
}

TEST(WorldTilemap, TilesPaintedBeforeTheirFirstRedrawAreNotPaintedAgainButAChangeIs) {
    TestWorld map("sand");
    map.paint("grass", {40, 40, 50, 50});
    PostProcessing::vignetteEnabled = false;
    Screen::setSize(544, 544);
    world().moveCamera->jumpTo({64, 64}, 68);
    // As a new world stands in its first frame: every chunk to be painted, every tile waiting for its redraw.
    world().tilemap->prepare();
    world().bloom->prepare();
    for (WorldTile& tile : world().tilesList) world().setTileDirty(tile);
    // Draws without the redraw that the helper would do first, so the chunks are painted while
    // their tiles are still marked dirty.
    world().renderer->draw();
    const Image first = Renderer::readPixels();

    // Now the redraw meets all those dirty tiles. Their chunks already show them, so nothing may
    // be uploaded again.
    EXPECT_TRUE(photograph().pixels == first.pixels);
    EXPECT_EQ(Renderer::statistics().uploads, 0);

    map.paint("hills", {64, 64, 1, 1});
    const Image edited = photograph();
    // One changed tile costs one upload.
    EXPECT_EQ(Renderer::statistics().uploads, 1);
    EXPECT_FALSE(edited.pixels == first.pixels);
}

TEST(WorldTilemap, CountsEveryTileAndABankUnderLandThatStandsOverWaterOrAPitOrTheMapsEnd) {
    TestWorld map;
    world().RedrawMap();
    const int everyTile = static_cast<int>(world().tilesList.size());
    EXPECT_EQ(world().tilemap->countTiles(), everyTile);

    map.paint("sand", {10, 10, 3, 1});
    map.paint("sand", {10, 11, 2, 1});
    map.paint("pit_deep_ocean", {20, 10, 1, 1});
    map.paint("sand", {20, 11, 1, 1});
    // In row 0 there is no tile underneath, yet a bank is counted. The pit at 20, 10 adds none of
    // its own over the ocean.
    map.paint("sand", {30, 0, 1, 1});
    world().RedrawMap();
    // Three over the ocean, none over the sand below, one over the pit and one past the bottom row.
    EXPECT_EQ(world().tilemap->countTiles(), everyTile + 5);
}

TEST(QualityChanger, FadesToThePixelMapPastSeventyAndAResetBringsTheTilesBack) {
    TestWorld map;
    QualityChanger& quality = *world().qualityChanger;
    quality.zoomUpdated(70);
    EXPECT_FALSE(quality.lowRes);

    quality.zoomUpdated(71);
    for (int frame = 0; frame < 10; ++frame) quality.update();
    EXPECT_TRUE(quality.showsDetail());
    // Halfway from 0.25 after ten updates, so the whole fade takes twenty; the eleven that follow
    // carry it just past its end.
    EXPECT_NEAR(quality.tweenBuildings, 0.125f, 0.001f);
    for (int frame = 0; frame < 11; ++frame) quality.update();
    EXPECT_FALSE(quality.showsDetail());

    // A new map size resets the quality too, so the zoom of 71 no longer counts and the tween is
    // full again at once.
    world().setMapSize(2, 2);
    EXPECT_TRUE(quality.showsDetail());
    EXPECT_EQ(quality.tweenBuildings, 0.25f);
}

TEST(QualityChanger, BothViewsShowWhileTheyFadeAndExactlyOneOnceTheyHaveNeverNone) {
    TestWorld map;
    QualityChanger& quality = *world().qualityChanger;
    // A reference, so that each check reads the alpha of that moment.
    const float& pixelMapAlpha = world().worldLayer->tint.a;
    const auto expectViews = [&](bool pTiles, bool pPixels, const char* pWhen) {
        EXPECT_EQ(quality.showsDetail(), pTiles) << pWhen;
        EXPECT_EQ(pixelMapAlpha > 0, pPixels) << pWhen;
    };
    expectViews(true, false, "at first");

    quality.zoomUpdated(100);
    // Eight updates stay well inside the fade of twenty, where both views have to be on.
    for (int frame = 0; frame < 8; ++frame) {
        quality.update();
        EXPECT_EQ(pixelMapAlpha, quality.changeMod);
        expectViews(true, true, "fading out");
    }
    // Back across the line in the middle of the fade: it turns where it stands.
    const float turnedAt = quality.changeMod;
    quality.zoomUpdated(70);
    quality.update();
    EXPECT_LT(quality.changeMod, turnedAt);
    quality.zoomUpdated(71);
    // Enough for a whole fade from either end, wherever the turn left it.
    for (int frame = 0; frame < 30; ++frame) quality.update();
    expectViews(false, true, "zoomed out");

    // A new world while zoomed out starts in the tile view, not with nothing at all.
    quality.reset();
    expectViews(true, false, "after a reset");
}

TEST(WorldRenderer, ThePixelMapHidesSmallCreaturesButNotTheGreatOnes) {
    TestWorld map("grass");
    const Actor& sheep = *world().createNewUnit("sheep", &map.tile(20, 20));
    const Actor& dragon = *world().createNewUnit("dragon", &map.tile(22, 20));
    // The two species have to differ in this flag, or the loop would compare like with like.
    ASSERT_TRUE(sheep.stats->hideOnMinimap);
    ASSERT_FALSE(dragon.stats->hideOnMinimap);

    // The last zoom comes back under the limit, to show that a hidden creature is seen again.
    for (const auto& [zoom, sheepSeen] : {std::pair{10.0f, true}, {100.0f, false}, {60.0f, true}}) {
        world().moveCamera->jumpTo({20, 20}, zoom);
        world().renderer->updateVisibility();
        EXPECT_EQ(sheep._is_visible, sheepSeen) << zoom;
        EXPECT_TRUE(dragon._is_visible) << zoom;
    }
}

TEST(WorldRenderer, BuildingsKnowWhetherTheyAreInViewWithoutAnythingBeingDrawn) {
    TestWorld map("grass");
    const auto plant = [&](int pX) -> Building& {
        return *world().addBuilding(*BuildingLibrary::get("tree"), map.tile(pX, 20));
    };
    const auto isVisible = [](const Building& pBuilding) {
        // Refreshes the flags on each question, so a building planted a moment ago is judged by
        // the present view.
        world().renderer->updateVisibility();
        return pBuilding._is_visible;
    };
    world().moveCamera->jumpTo({20, 20}, 10);
    EXPECT_TRUE(isVisible(plant(20)));
    // These come while the view stands still.
    const Building& near = plant(24);
    const Building& far = plant(110);
    EXPECT_TRUE(isVisible(near));
    EXPECT_FALSE(isVisible(far));

    world().moveCamera->jumpTo({110, 20}, 10);
    EXPECT_FALSE(isVisible(near));
    EXPECT_TRUE(isVisible(far));
    world().moveCamera->jumpTo({110, 20}, 100);
    // The tree stands in the middle of the view, but at this zoom the pixel map has taken over and
    // hides it.
    EXPECT_FALSE(isVisible(far));
}
