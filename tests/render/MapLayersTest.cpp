/*
 * Checks the colours that the map's layers hold for single tiles: the ground with its shores,
 * cliffs and building icons, then fire, burns, flashes and creature dots, and last the count of
 * glow particles. A change to a tile only queues it; `RedrawMap` paints the queue into the world
 * layer, while each overlay paints in its own `update`. A test therefore changes the world, runs
 * the pass that concerns it and then reads pixels. Reading before that pass gives the old picture,
 * which some tests use on purpose.
 */
#include "assets/buildings/BuildingLibrary.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/creatures/ActorStats.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "render/decor/GlowParticles.h"
#include "render/layers/BurnedTilesLayer.h"
#include "render/layers/FireLayer.h"
#include "render/layers/PixelFlashEffects.h"
#include "render/layers/UnitLayer.h"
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
    // Water looks at the tile above: soil gives it a shore line, more water does not, even with
    // soil below. Mountains look at the tile below: soil and hills each give an edge of their own,
    // and another mountain gives none.
    const Case cases[] = {
        {"soil", "shallow_waters", "soil", TileType::edge_color_water},
        {"close_ocean", "shallow_waters", "soil", TileTypeShortcut::shallow_waters->color},
        {"soil", "pit_close_ocean", "soil", TileType::edge_color_no_water},
        {"soil", "mountains", "soil", TileType::edge_color_mountain},
        {"soil", "mountains", "hills", TileType::edge_color_hills},
        {"soil", "mountains", "mountains", TileTypeShortcut::mountains->color},
    };
    for (const Case& each : cases) {
        // The cases repaint the same three tiles, so each one also checks that the colour left by
        // the case before is replaced.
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
        // The queue is not emptied between cases, so only its growth is compared; the cases depend
        // on their order.
        const size_t before = world().tilesDirty.size();
        world().setTileDirty(map.tile(each.tile.x, each.tile.y));
        EXPECT_EQ(world().tilesDirty.size() - before, each.queued) << each.tile.x << "," << each.tile.y;
    }
    // With corners asked for, the tile itself goes in last and the tile straight above is left
    // out.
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
    // Tile (10, 10) is in the queue already, but its neighbour (10, 9) is not. If a queued tile
    // were skipped outright, (10, 9) would keep the shore line of land that is now water.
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
        // Clear pixels of the icon let the ground show through, so they have no colour of their
        // own to compare.
        if (icon == Toolbox::clear) continue;
        iconPixelsOnTheEdge += tile->y == 30;
        EXPECT_EQ(world().worldLayer->pixel(*tile), icon);
    }
    // Makes sure that the loop really compared an icon pixel with a cliff edge, and did not skip
    // that whole row as clear.
    EXPECT_GT(iconPixelsOnTheEdge, 0);

    rock.startRemove(false);
    world().RedrawMap();
    // With the building gone, the ground comes back by the usual rule: row 30 has grass below it
    // and is an edge, row 31 has mountain below it and is not.
    EXPECT_EQ(world().worldLayer->pixel(map.tile(32, 30)), TileType::edge_color_mountain);
    EXPECT_EQ(world().worldLayer->pixel(map.tile(32, 31)), TileTypeShortcut::mountains->color);
}

TEST(PixelMap, ARedrawThatIsSwitchedOffCatchesUpLater) {
    TestWorld map("soil");
    world().RedrawMap();
    DebugConfig::setOption(DebugOption::SystemRedrawMap, false);
    map.paint("sand", {5, 5, 1, 1});
    world().RedrawMap();
    // The tile is sand by now but the picture still shows soil. The change has to stay in the
    // queue, or switching the redraw on again would find nothing to paint.
    EXPECT_EQ(world().worldLayer->pixel(map.tile(5, 5)), TileTypeShortcut::soil->color);

    DebugConfig::setOption(DebugOption::SystemRedrawMap, true);
    world().RedrawMap();
    EXPECT_EQ(world().worldLayer->pixel(map.tile(5, 5)), TileTypeShortcut::sand->color);
    EXPECT_FALSE(map.tile(5, 5).dirty);
}

namespace {

/// What the player sees of the tile on that layer: nothing while the layer is switched off.
int shownAlpha(const MapLayer& pLayer, const WorldTile& pTile) {
    // A layer may keep old pixels while it is off, so reading the pixel alone could report a fire
    // that nobody sees.
    return pLayer.rendererEnabled() ? pLayer.pixel(pTile).a : 0;
}

} // namespace

TEST(Overlays, FireAndItsMarkShowAndGoWithTheWorld) {
    TestWorld map("grass");
    FireLayer& fire = *world().fireLayer;
    BurnedTilesLayer& burned = *world().burnedLayer;
    WorldTile& tile = map.tile(3, 3);
    tile.setFire(true);
    tile.data.fire_stage = 3;
    tile.setBurned(21);
    world().RedrawMap();
    fire.update(0);
    burned.update(0);
    // The fire's ramp runs backwards: stage 3 is step 26 of 30 of the colour's strength.
    EXPECT_EQ(shownAlpha(fire, tile), 221);
    EXPECT_EQ(shownAlpha(burned, tile), 85);

    tile.setBurned(1);
    burned.update(0);
    EXPECT_EQ(shownAlpha(burned, tile), 0);
    // A faint burn is drawn as nothing although the tile still counts as burned, so alpha 0 must
    // not be read as "not burned".
    EXPECT_GT(tile.burned_stages, 0);

    tile.stopFire();
    fire.update(0);
    EXPECT_EQ(shownAlpha(fire, tile), 0);

    // The burn is marked but not yet painted when the world is replaced. The layer has to drop it
    // along with the old tiles, and the new 64 by 64 picture must be wholly blank.
    tile.setBurned();
    world().setMapSize(1, 1);
    burned.update(0);
    EXPECT_EQ(burned.texture().image.pixels, Image(64, 64).pixels);
}

TEST(Overlays, FireAndBurnAreSwitchedOffWhileTheirProcessesHaveNoTilesAndCatchUpWhenBack) {
    TestWorld map("grass");
    FireLayer& fire = *world().fireLayer;
    WorldTile& first = map.tile(3, 3);
    WorldTile& second = map.tile(9, 9);
    fire.update(0);
    world().burnedLayer->update(0);
    EXPECT_FALSE(fire.rendererEnabled());
    EXPECT_FALSE(world().burnedLayer->rendererEnabled());

    first.setFire(true);
    world().RedrawMap();
    fire.update(0);
    ASSERT_TRUE(fire.rendererEnabled());
    first.stopFire();
    world().RedrawMap();
    fire.update(0);
    world().burnedLayer->update(0);
    EXPECT_FALSE(fire.rendererEnabled());
    // The fire that was put out leaves a burn behind, so one layer goes off as the other comes on.
    EXPECT_TRUE(world().burnedLayer->rendererEnabled());

    // The put-out tile was queued while nothing was shown; it is cleared in the pass that shows the layer again.
    second.setFire(true);
    world().RedrawMap();
    fire.update(0);
    // The layer is on again here, as the next check shows, so this 0 comes from the pixel itself
    // and not from a hidden layer.
    EXPECT_EQ(shownAlpha(fire, first), 0);
    EXPECT_GT(shownAlpha(fire, second), 0);
}

TEST(Overlays, AFlashFadesAStepAPassAndAWeakerOneDoesNotShortenIt) {
    TestWorld map;
    PixelFlashEffects& flashes = *world().flashEffects;
    WorldTile& tile = map.tile(3, 3);
    flashes.flashPixel(map.tile(4, 4), 2);
    flashes.flashPixel(tile, 20);
    // The weaker flash comes second and must not replace the 20 steps with 10; nor are they added
    // up, as the count of 20 below shows.
    flashes.flashPixel(tile, 10);

    int visiblePasses = 0;
    for (int pass = 0; pass < 22; ++pass) {
        // No time passes, yet each call takes a step off the flash: the fade goes by passes and
        // not by seconds.
        flashes.update(0);
        visiblePasses += flashes.pixel(tile).a > 0;
    }
    EXPECT_EQ(visiblePasses, 20);
    EXPECT_FALSE(flashes.contains(tile));

    flashes.flashPixel(tile, -1, ColorType::Purple);
    flashes.update(0);
    EXPECT_EQ(flashes.pixel(tile), (Color32{255, 51, 255, 246}));
}

TEST(Overlays, CreaturesAreDotsOfTheirSpeciesTheirKingdomOrDeathAndTheLatestOnATileWins) {
    TestWorld map("soil");
    UnitLayer& dots = *world().unitLayer;
    const auto spawn = [&](const char* pSpecies, int pX) -> Actor& {
        return *world().createNewUnit(pSpecies, &map.tile(pX, 5));
    };
    Actor& sheep = spawn("sheep", 1);
    Actor& nomad = spawn("unit_human", 2);
    Actor& citizen = spawn("unit_human", 3);
    Kingdom& kingdom = world().kingdoms->addKingdom({});
    kingdom.load();
    citizen.setKingdom(&kingdom);
    Actor& body = spawn("sheep", 4);
    body.killHimself();
    spawn("dragon", 6);
    spawn("sheep", 7);
    Actor& latest = spawn("unit_human", 7);
    nomad.setKingdom(world().kingdoms->getHidden("nomads_human"));

    dots.update(0);
    // Looks the dot up by tile and not by creature, so it can still be asked after the creature is
    // destroyed.
    const auto dot = [&](int pX) { return dots.pixel(map.tile(pX, 5)); };
    EXPECT_EQ(dot(1), sheep.stats->color.toBytes());
    // A nomad belongs to a hidden kingdom and keeps the colour of its species; the citizen on the
    // next tile takes that of its kingdom.
    EXPECT_EQ(dot(2), nomad.stats->color.toBytes());
    EXPECT_EQ(dot(3), kingdom.kingdomColor->colorBorderInside.toBytes());
    EXPECT_EQ(dot(4), (Color32{0x39, 0x39, 0x39, 0xFF}));
    EXPECT_EQ(dot(6).a, 0) << "a dragon keeps its picture on the pixel map";
    EXPECT_EQ(dot(7), latest.stats->color.toBytes());

    // The dots are painted anew only every tenth of a second.
    world().destroyActor(sheep);
    dots.update(0.05f);
    dots.update(0.05f);
    // Two steps of 0.05 s use up the tenth of a second, but the repaint comes only in the pass
    // after that, so the dead sheep's dot is still there.
    EXPECT_GT(dot(1).a, 0);
    dots.update(0.05f);
    EXPECT_EQ(dot(1).a, 0);
}

TEST(GlowParticles, OneRequestInFourEmitsUnlessForcedOrSwitchedOff) {
    bool option = true;
    // The particles follow `option` by reference: changing the variable later acts on them, so it
    // must outlive them.
    GlowParticles sparks(GlowParticles::FIRE, option);
    for (int request = 0; request < 10; ++request) sparks.spawn(1, 1);
    // Three of ten fits a count that emits at the start of each four, such as requests 1, 5 and 9;
    // waiting for the fourth each time would give only two.
    EXPECT_EQ(sparks.count(), 3);
    sparks.spawn(1, 1, true);
    option = false;
    // The switch is stronger than force: this request adds nothing, and the count stays at 3 + 1.
    sparks.spawn(1, 1, true);
    EXPECT_EQ(sparks.count(), 4);
    sparks.update(GlowParticles::FIRE.seconds);
    EXPECT_EQ(sparks.count(), 0);
}
