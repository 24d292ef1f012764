#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "render/decor/GlowParticles.h"
#include "render/layers/BurnedTilesLayer.h"
#include "render/layers/FireLayer.h"
#include "render/layers/PixelFlashEffects.h"
#include "support/TestWorld.h"
#include "world/DebugConfig.h"
#include "world/tiles/TileTypeShortcut.h"

#include <gtest/gtest.h>

TEST(PixelMap, ShoresAndCliffsFollowEveryChangeOfTheTileAboveOrBelow) {
    TestWorld map("soil");
    struct Case {
        const char* above;
        const char* tile;
        const char* below;
        Color32 color;
    };
    const Case cases[] = {
        {"soil", "shallow_waters", "soil", TileType::edge_color_water},
        {"close_ocean", "shallow_waters", "soil", TileTypeShortcut::shallow_waters->color},
        {"soil", "pit_close_ocean", "soil", TileType::edge_color_no_water},
        {"soil", "mountains", "soil", TileType::edge_color_mountain},
        {"soil", "mountains", "hills", TileType::edge_color_hills},
        {"soil", "mountains", "mountains", TileTypeShortcut::mountains->color},
    };
    for (const Case& each : cases) {
        map.paint(each.above, {10, 11, 1, 1});
        map.paint(each.tile, {10, 10, 1, 1});
        map.paint(each.below, {10, 9, 1, 1});
        world().RedrawMap();
        EXPECT_EQ(world().worldLayer->pixel(map.tile(10, 10)), each.color) << each.above << each.tile << each.below;
    }
}

TEST(PixelMap, AChangedTileQueuesItselfAndTheTilesAboveAndBelowOnce) {
    TestWorld map;
    world().RedrawMap();
    struct Case {
        Vec2i tile;
        size_t queued;
    };
    // Marked again, a tile only brings in what is not queued yet: the tile above the one queued as its neighbour.
    const Case cases[] = {{{5, 5}, 3}, {{5, 0}, 2}, {{5, 127}, 2}, {{5, 5}, 0}, {{5, 6}, 1}};
    for (const Case& each : cases) {
        const size_t before = world().tilesDirty.size();
        world().setTileDirty(map.tile(each.tile.x, each.tile.y));
        EXPECT_EQ(world().tilesDirty.size() - before, each.queued) << each.tile.x << "," << each.tile.y;
    }
    world().setTileDirty(map.tile(9, 9), /*pCorners=*/true);
    EXPECT_EQ(world().tilesDirty.back(), &map.tile(9, 9));
    EXPECT_FALSE(map.tile(9, 10).dirty);
}

TEST(PixelMap, AShoreLineFollowsLandThatWasQueuedAsANeighbourBeforeItChanged) {
    TestWorld map("soil");
    map.paint("shallow_waters", {10, 0, 1, 10});
    world().RedrawMap();
    ASSERT_EQ(world().worldLayer->pixel(map.tile(10, 9)), TileType::edge_color_water);

    // The land's tile is queued for the change above it, and then is flooded itself before the redraw.
    map.paint("sand", {10, 11, 1, 1});
    map.paint("shallow_waters", {10, 10, 1, 1});
    world().RedrawMap();
    EXPECT_EQ(world().worldLayer->pixel(map.tile(10, 10)), TileType::edge_color_water);
    EXPECT_EQ(world().worldLayer->pixel(map.tile(10, 9)), TileTypeShortcut::shallow_waters->color);
}

TEST(PixelMap, ABuildingShowsItsIconOverTheGroundUntilItIsGone) {
    TestWorld map("grass");
    map.paint("mountains", {30, 30, 6, 6});
    Building& rock = *world().addBuilding(*BuildingLibrary::get("stone"), map.tile(32, 30));
    world().RedrawMap();

    // Its lowest row stands on the edge of the rock, where the map would otherwise be darkest.
    int iconPixelsOnTheEdge = 0;
    for (const WorldTile* tile : rock.tiles) {
        const Color32 icon = rock.getColor(*tile);
        if (icon == Toolbox::clear) continue;
        iconPixelsOnTheEdge += tile->y == 30;
        EXPECT_EQ(world().worldLayer->pixel(*tile), icon);
    }
    EXPECT_GT(iconPixelsOnTheEdge, 0);

    rock.startRemove(false);
    world().RedrawMap();
    EXPECT_EQ(world().worldLayer->pixel(map.tile(32, 30)), TileType::edge_color_mountain);
    EXPECT_EQ(world().worldLayer->pixel(map.tile(32, 31)), TileTypeShortcut::mountains->color);
}

TEST(PixelMap, ARedrawThatIsSwitchedOffCatchesUpLater) {
    TestWorld map("soil");
    world().RedrawMap();
    DebugConfig::setOption(DebugOption::SystemRedrawMap, false);
    map.paint("sand", {5, 5, 1, 1});
    world().RedrawMap();
    EXPECT_EQ(world().worldLayer->pixel(map.tile(5, 5)), TileTypeShortcut::soil->color);

    DebugConfig::setOption(DebugOption::SystemRedrawMap, true);
    world().RedrawMap();
    EXPECT_EQ(world().worldLayer->pixel(map.tile(5, 5)), TileTypeShortcut::sand->color);
    EXPECT_FALSE(map.tile(5, 5).dirty);
}

TEST(Overlays, FireAndItsMarkShowAndGoWithTheWorld) {
    TestWorld map("grass");
    WorldTile& tile = map.tile(3, 3);
    tile.setFire(true);
    tile.setBurned(21);
    world().fireLayer->update(0);
    world().burnedLayer->update(0);
    EXPECT_GT(world().fireLayer->pixel(tile).a, 200);
    EXPECT_EQ(world().burnedLayer->pixel(tile).a, 85);

    tile.stopFire();
    world().fireLayer->update(0);
    EXPECT_EQ(world().fireLayer->pixel(tile).a, 0);

    tile.setBurned();
    world().setMapSize(1, 1);
    world().burnedLayer->update(0);
    EXPECT_EQ(world().burnedLayer->texture().image.pixels, Image(64, 64).pixels);
}

TEST(Overlays, AFlashFadesAStepAPassAndAWeakerOneDoesNotShortenIt) {
    TestWorld map;
    PixelFlashEffects& flashes = *world().flashEffects;
    WorldTile& tile = map.tile(3, 3);
    flashes.flashPixel(map.tile(4, 4), 2);
    flashes.flashPixel(tile, 20);
    flashes.flashPixel(tile, 10);

    int visiblePasses = 0;
    for (int pass = 0; pass < 22; ++pass) {
        flashes.update(0);
        visiblePasses += flashes.pixel(tile).a > 0;
    }
    EXPECT_EQ(visiblePasses, 20);
    EXPECT_FALSE(flashes.contains(tile));

    flashes.flashPixel(tile, -1, ColorType::Purple);
    flashes.update(0);
    EXPECT_EQ(flashes.pixel(tile), (Color32{255, 51, 255, 246}));
}

TEST(GlowParticles, OneRequestInFourEmitsUnlessForcedOrSwitchedOff) {
    bool option = true;
    GlowParticles sparks(GlowParticles::FIRE, option);
    for (int request = 0; request < 10; ++request) sparks.spawn(1, 1);
    EXPECT_EQ(sparks.count(), 3);
    sparks.spawn(1, 1, true);
    option = false;
    sparks.spawn(1, 1, true);
    EXPECT_EQ(sparks.count(), 4);
    sparks.update(GlowParticles::FIRE.seconds);
    EXPECT_EQ(sparks.count(), 0);
}
